// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the command line, run as a process without any display: --create, and the
// arguments it refuses.
#include "files/create_command.h"
#include "platform/qt_strings.h"
#include "script/script_options.h"
#include "tests/design.h"
#include "tests/file_fixture.h"
#include "tests/form1_fixture.h"
#include "tests/test_locale.h"

#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// The default script's one step, as --create writes it with no field given.
const QByteArray kStep = design::kDefaultStepBytes;

// Expected output for count steps. steps(0) is the closing line end alone, "\r\n".
QByteArray steps(int count, const QByteArray &step = kStep) {
    return step.repeated(count) + "\r\n"; // Save As ends the script with one more line end
}

// Result of one run: status stays −1 for a crash or a timeout, and the output streams are kept as
// raw bytes.
struct Run {
    int status = -1;
    QByteArray out, err;
};

// The program with no display at all, as on a build machine, or with a DISPLAY or a window
// system (QT_QPA_PLATFORM) given; or another program that runs it, given its arguments.
Run runProgram(const QStringList &arguments, const QString &locale = {},
               const QString &display = {}, const QString &platform = {},
               const QString &program = QStringLiteral(PROGRAM)) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL is set only when a locale is given, so by default the child has this machine's own.
    if (!locale.isEmpty())
        environment.insert(u"LC_ALL"_s, locale);
    // The display is always taken away first, so one set on the machine running the tests never
    // reaches the child unless a row gives it.
    environment.remove(u"DISPLAY"_s);
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    // Set even when empty, so this machine's own QT_QPA_PLATFORM does not carry over into the
    // child.
    environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // The child sees end of input at once and cannot wait on standard input.
    process.closeWriteChannel();
    // After 20 seconds the run gives up. The default Run has status −1, so the checks fail instead
    // of hanging.
    if (!process.waitForFinished(20'000))
        return {};
    // A crash gives −1, never a made-up exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// The program run by the shell from folder, its output redirected as redirection says. The
// arguments can be any bytes: each reaches the program through printf's octal escapes, never
// through a text encoding of this test's.
Run runShell(const QString &folder, const QByteArrayList &arguments, const QString &locale,
             const QString &redirection = {}) {
    // $0 is PROGRAM, which is passed after the command. exec lets the program take the shell's
    // place, so the exit status and the open descriptors are its own.
    QString command = u"exec \"$0\""_s;
    for (const QByteArray &argument : arguments) {
        QString escaped;
        // Each byte becomes a backslash and three octal digits, so byte 0xE9 is written \351.
        // printf turns it back into the byte, and the double quotes keep it as one argument.
        for (const char byte : argument)
            escaped += u"\\%1"_s.arg(uchar(byte), 3, 8, QChar(u'0'));
        command += u" \"$(printf '"_s + escaped + u"')\""_s;
    }
    // Shell redirections go after the arguments, such as ">> log.txt" or "3>&- 4>&- 9>&-".
    command += u' ' + redirection;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Always set, since the test's own locale decides how these arguments are read.
    environment.insert(u"LC_ALL"_s, locale);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    QProcess shell;
    shell.setProcessEnvironment(environment);
    // Relative names, such as log.txt in a redirection, land in the test folder.
    shell.setWorkingDirectory(folder);
    // PROGRAM fills $0 for the command.
    shell.start(u"/bin/sh"_s, {u"-c"_s, command, QStringLiteral(PROGRAM)});
    shell.closeWriteChannel();
    if (!shell.waitForFinished(20'000))
        return {};
    return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1,
            shell.readAllStandardOutput(), shell.readAllStandardError()};
}

// A file named by its bytes, which need not be UTF-8.
QByteArray readNamed(const QString &folder, const QByteArray &name) {
    QFile file;
    // The name's bytes go straight to open(), so a byte that is not UTF-8 names exactly that file.
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // QFile takes over the descriptor and closes it. A file that cannot be opened reads as
    // "<missing>", which no script here holds.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<missing>";
    return file.readAll();
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each test function gets a fresh empty folder. The one before is removed when its
    // QTemporaryDir is destroyed.
    void init() { folder = std::make_unique<QTemporaryDir>(); }

    void createsTheScript_data();
    void createsTheScript();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void writesTheFileItIsTold();
    void randomFollowsItsSeed();
    void aFileSizeLimitIsAFailedWrite();
    void saysWhenThereIsNoDisplay_data();
    void saysWhenThereIsNoDisplay();
    void toolkitTakesItsOwnOptions_data();
    void toolkitTakesItsOwnOptions();
    void writesDevicesAndPipesInPlace_data();
    void writesDevicesAndPipesInPlace();
    void writesAnOpenDescriptorAsItIs_data();
    void writesAnOpenDescriptorAsItIs();
    void writesNoDescriptorOfItsOwn_data();
    void writesNoDescriptorOfItsOwn();
    void writesNothingWhenTheFileCannotBeWritten_data();
    void writesNothingWhenTheFileCannotBeWritten();
    void writesNothingItCannotEncode();
    void takesArgumentsAsTheLocalesBytes_data();
    void takesArgumentsAsTheLocalesBytes();
    void writesWhatTheWindowWrites();
    void colourNamesWritesWhatThePatternWrites();
    void namesTheProgramInItsUsage_data();
    void namesTheProgramInItsUsage();
    void helpListsEveryOption_data();
    void helpListsEveryOption();

private:
    std::unique_ptr<QTemporaryDir> folder;
};

void TestCommandLine::createsTheScript_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    // No option but --create gives ten default steps and one more line end.
    QTest::newRow("defaults") << QStringList{} << steps(10);
    // The tag comes first and the name straight after it, with nothing between them.
    QTest::newRow("every option") << QStringList{u"--tag"_s,   u"[A]"_s, u"--name"_s, u"b"_s,
                                                 u"--steps"_s, u"2"_s,   u"--wait"_s, u"5"_s}
                                  << steps(2, "set name [A]b\r\nwait 5\r\n");
    // A tag given alone replaces the default tag, and the default name stays.
    QTest::newRow("clan tag") << QStringList{u"--tag"_s, u"x"_s, u"--steps"_s, u"1"_s}
                              << steps(1, "set name xQuillo-\r\nwait 10\r\n");
    // An empty name is written empty and not swapped for the default, so only the tag is left.
    QTest::newRow("empty name") << QStringList{u"--name"_s, u""_s, u"--steps"_s, u"1"_s}
                                << steps(1, "set name -=ZOK=-\r\nwait 10\r\n");
    // The ä reaches the file as the UTF-8 bytes C3 A4.
    QTest::newRow("non-ASCII name")
        << QStringList{u"--name"_s, u"N\u00e4me"_s, u"--steps"_s, u"1"_s}
        << steps(1, "set name -=ZOK=-N\xc3\xa4me\r\nwait 10\r\n");
    // The wait text is written as given, spaces and all, with no number read out of it.
    QTest::newRow("wait") << QStringList{u"--wait"_s, u" 2 "_s, u"--steps"_s, u"1"_s}
                          << steps(1, "set name -=ZOK=-Quillo-\r\nwait  2 \r\n");
    // "&H3" is read as hexadecimal 3.
    QTest::newRow("hexadecimal steps") << QStringList{u"--steps"_s, u"&H3"_s} << steps(3);
    QTest::newRow("exponent") << QStringList{u"--steps"_s, u"2E0"_s} << steps(2);
    // Spaces inside the number are skipped: " 1 2 " counts as 12.
    QTest::newRow("spaces inside") << QStringList{u"--steps"_s, u" 1 2 "_s} << steps(12);
    // Halves round to the even neighbour: 2.5 gives 2, and 3.5 below gives 4.
    QTest::newRow("half rounds to even") << QStringList{u"--steps"_s, u"2.5"_s} << steps(2);
    QTest::newRow("half rounds up to even") << QStringList{u"--steps"_s, u"3.5"_s} << steps(4);
    // Reading stops at the first character that is not part of the number, so "3abc" is 3.
    QTest::newRow("junk after the number") << QStringList{u"--steps"_s, u"3abc"_s} << steps(3);
    // A negative count writes no step, only the closing line end.
    QTest::newRow("negative") << QStringList{u"--steps"_s, u"-3"_s} << steps(0);
    QTest::newRow("a number after spaces") << QStringList{u"--steps"_s, u" \t2"_s} << steps(2);
    // 0.6 rounds to 1.
    QTest::newRow("a fraction alone") << QStringList{u"--steps"_s, u".6"_s} << steps(1);
    // 32767 is the top of the range the refusals below quote.
    QTest::newRow("the most steps") << QStringList{u"--steps"_s, u"32767"_s} << steps(32767);
    // With no --colours the cycle takes 1, 2, 3 for three steps.
    QTest::newRow("cycle, its colours by default")
        << QStringList{u"--steps"_s, u"3"_s, u"--pattern"_s, u"cycle"_s}
        << QByteArray("set name ^1-=ZOK=-Quillo-\r\nwait 10\r\nset name ^2-=ZOK=-Quillo-\r\n"
                      "wait 10\r\nset name ^3-=ZOK=-Quillo-\r\nwait 10\r\n\r\n");
    QTest::newRow("wave, colours given")
        << QStringList{u"--tag"_s, u""_s,          u"--name"_s, u"ab c"_s,      u"--steps"_s,
                       u"2"_s,     u"--pattern"_s, u"wave"_s,   u"--colours"_s, u"12"_s}
        << QByteArray("set name ^1a^2b ^1c\r\nwait 10\r\nset name ^2a^1b ^2c\r\nwait 10\r\n\r\n");
    // With colours 7 and 0, in step 0 the c shares b's 7 and needs no code of its own. Step 1
    // alternates 7, 0, 7.
    QTest::newRow("sweep")
        << QStringList{u"--tag"_s, u""_s,          u"--name"_s, u"abc"_s,       u"--steps"_s,
                       u"2"_s,     u"--pattern"_s, u"sweep"_s,  u"--colours"_s, u"70"_s}
        << QByteArray("set name ^0a^7bc\r\nwait 10\r\nset name ^7a^0b^7c\r\nwait 10\r\n\r\n");
    // A pattern over no step writes only the closing line end.
    QTest::newRow("a pattern over no step")
        << QStringList{u"--steps"_s, u"0"_s, u"--pattern"_s, u"wave"_s} << steps(0);
    QTest::newRow("a pattern named as the dialog names it")
        << QStringList{u"--tag"_s, u""_s,          u"--name"_s, u"ab c"_s,      u"--steps"_s,
                       u"2"_s,     u"--pattern"_s, u"Wave"_s,   u"--colours"_s, u"12"_s}
        << QByteArray("set name ^1a^2b ^1c\r\nwait 10\r\nset name ^2a^1b ^2c\r\nwait 10\r\n\r\n");
    QTest::newRow("a pattern in capitals")
        << QStringList{u"--steps"_s, u"1"_s, u"--pattern"_s, u"CYCLE"_s}
        << QByteArray("set name ^1-=ZOK=-Quillo-\r\nwait 10\r\n\r\n");
    QTest::newRow("--colors, spelt the other way")
        << QStringList{u"--tag"_s, u""_s,          u"--name"_s, u"ab c"_s,     u"--steps"_s,
                       u"2"_s,     u"--pattern"_s, u"wave"_s,   u"--colors"_s, u"12"_s}
        << QByteArray("set name ^1a^2b ^1c\r\nwait 10\r\nset name ^2a^1b ^2c\r\nwait 10\r\n\r\n");
    // --fit: each step's wait in frames, so that the steps last the time at the rate.
    QTest::newRow("fit 4 s at 30") << QStringList{u"--fit"_s, u"4"_s, u"--fps"_s, u"30"_s}
                                   << steps(10, "set name -=ZOK=-Quillo-\r\nwait 12\r\n");
    // Four seconds at 60 frames per second is 240 frames; over ten steps that is wait 24.
    QTest::newRow("fit 4 s at 60, the rate by default")
        << QStringList{u"--fit"_s, u"4"_s} << steps(10, "set name -=ZOK=-Quillo-\r\nwait 24\r\n");
    // 3.2 × 125 = 400 frames; over five steps that is wait 80.
    QTest::newRow("fit 3.2 s at 125")
        << QStringList{u"--steps"_s, u"5"_s, u"--fit"_s, u"3.2"_s, u"--fps"_s, u"125"_s}
        << steps(5, "set name -=ZOK=-Quillo-\r\nwait 80\r\n");
    // 60 frames over seven steps is 8.57, rounded down to 8.
    QTest::newRow("fit, never over the time")
        << QStringList{u"--steps"_s, u"7"_s, u"--fit"_s, u"1"_s}
        << steps(7, "set name -=ZOK=-Quillo-\r\nwait 8\r\n"); // 56 of 60 frames
    // 0.1 s at 100 is 10 frames for ten steps: wait 1, the least a step may wait.
    QTest::newRow("fit, a frame each") << QStringList{u"--fit"_s, u"0.1"_s, u"--fps"_s, u"100"_s}
                                       << steps(10, "set name -=ZOK=-Quillo-\r\nwait 1\r\n");
    // Zero steps with --fit divide nothing and write only the closing line end.
    QTest::newRow("fit no step") << QStringList{u"--steps"_s, u"0"_s, u"--fit"_s, u"1"_s}
                                 << steps(0);
    // 4294967295 is the largest 32-bit unsigned value. With one colour the output is the same for
    // any seed.
    QTest::newRow("the largest seed")
        << QStringList{u"--tag"_s,     u""_s,  u"--name"_s,    u"a"_s,
                       u"--steps"_s,   u"1"_s, u"--pattern"_s, u"random"_s,
                       u"--colours"_s, u"1"_s, u"--seed"_s,    u"4294967295"_s}
        << QByteArray("set name ^1a\r\nwait 10\r\n\r\n");
}

void TestCommandLine::createsTheScript() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);
    // --create always goes first, and each row adds only its own options.
    const Run run = runProgram(QStringList{u"--create"_s} + arguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, expected);
}

void TestCommandLine::refusesBadArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the first line of standard error
    // 32768 is one past the top of the range.
    QTest::newRow("steps above the range")
        << QStringList{u"--create"_s, u"--steps"_s, u"32768"_s}
        << u"vexlume-script-maker: The Steps value \u201c32768\u201d is out of range. Steps must be a number from -32768 to 32767."_s;
    // A 10,000-character name times 32767 steps is far over the 4,194,304 characters one Create
    // script may write.
    QTest::newRow("too large for the editor")
        << QStringList{u"--create"_s, u"--name"_s, QString(10000, u'x'), u"--steps"_s, u"32767"_s}
        << u"vexlume-script-maker: This script would be too large for the editor: one Create script writes at most 4,194,304 characters. Use fewer steps or a shorter clan tag, name or wait."_s;
    QTest::newRow("a missing value") << QStringList{u"--create"_s, u"--steps"_s}
                                     << u"vexlume-script-maker: Missing value after '--steps'."_s;
    // Only --colours and --colors are known: a shorter spelling is refused as unknown.
    QTest::newRow("an unknown option") << QStringList{u"--create"_s, u"--colour"_s}
                                       << u"vexlume-script-maker: Unknown option 'colour'."_s;
    QTest::newRow("a file with --create")
        << QStringList{u"--create"_s, u"a.cfg"_s}
        << u"vexlume-script-maker: --create opens no files, and \u201ca.cfg\u201d is not an option."_s;
    QTest::newRow("a field without --create")
        << QStringList{u"--steps"_s, u"3"_s}
        << u"vexlume-script-maker: --tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create."_s;
    QTest::newRow("a pattern without --create")
        << QStringList{u"--pattern"_s, u"cycle"_s}
        << u"vexlume-script-maker: --tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create."_s;
    QTest::newRow("an unknown pattern")
        << QStringList{u"--create"_s, u"--pattern"_s, u"zigzag"_s}
        << u"vexlume-script-maker: There is no pattern \u201czigzag\u201d: the patterns are cycle, wave, sweep and random."_s;
    // No digit at all is refused as well, as is any character that is not a digit.
    QTest::newRow("no colours")
        << QStringList{u"--create"_s, u"--pattern"_s, u"wave"_s, u"--colours"_s, u""_s}
        << u"vexlume-script-maker: The colours \u201c\u201d are not a list of colour digits: give one or more of 0 to 9, such as 1234567."_s;
    QTest::newRow("a colour that is not a digit")
        << QStringList{u"--create"_s, u"--pattern"_s, u"wave"_s, u"--colours"_s, u"12^3"_s}
        << u"vexlume-script-maker: The colours \u201c12^3\u201d are not a list of colour digits: give one or more of 0 to 9, such as 1234567."_s;
    QTest::newRow("colours without a pattern")
        << QStringList{u"--create"_s, u"--colours"_s, u"12"_s}
        << u"vexlume-script-maker: --colours and --seed need --pattern."_s;
    QTest::newRow("a seed without a pattern")
        << QStringList{u"--create"_s, u"--seed"_s, u"1"_s}
        << u"vexlume-script-maker: --colours and --seed need --pattern."_s;
    QTest::newRow("a seed for another pattern")
        << QStringList{u"--create"_s, u"--pattern"_s, u"cycle"_s, u"--seed"_s, u"1"_s}
        << u"vexlume-script-maker: --seed is for --pattern random only."_s;
    // 0.1 s at the default 60 is 6 frames, fewer than the ten default steps.
    QTest::newRow("a time too short for a frame each")
        << QStringList{u"--create"_s, u"--fit"_s, u"0.1"_s}
        << u"vexlume-script-maker: The script cannot fit into 0.1 s: even a wait of one frame for each step is longer."_s;
    // 0.03 s at 30 is 0.9 frames, short of even one frame for each of the two steps.
    QTest::newRow("a time too short at 30")
        << QStringList{u"--create"_s, u"--steps"_s, u"2"_s, u"--fit"_s,
                       u"0.03"_s,     u"--fps"_s,   u"30"_s}
        << u"vexlume-script-maker: The script cannot fit into 0.03 s: even a wait of one frame for each step is longer."_s;
    // A comma decimal, a sign, a trailing dot, four decimals, a word and an empty value are each
    // refused with the same message.
    for (const QString &time : {u"4,5"_s, u"-1"_s, u"4."_s, u"1.0001"_s, u"four"_s, u""_s})
        QTest::addRow("a time of \"%s\"", qPrintable(time))
            << QStringList{u"--create"_s, u"--fit"_s, time}
            << u"vexlume-script-maker: The time \u201c"_s + time +
                   u"\u201d is not a number of seconds such as 4 or 4.5, with at most three decimals."_s;
    // Rates must be plain whole numbers from 1 to 1000: a plus sign or a fraction is refused too.
    for (const QString &rate : {u"0"_s, u"1001"_s, u"+60"_s, u"60.5"_s, u""_s})
        QTest::addRow("a rate of \"%s\"", qPrintable(rate))
            << QStringList{u"--create"_s, u"--fit"_s, u"4"_s, u"--fps"_s, rate}
            << u"vexlume-script-maker: The frames per second \u201c"_s + rate +
                   u"\u201d are not a whole number from 1 to 1000."_s;
    QTest::newRow("a rate without --fit") << QStringList{u"--create"_s, u"--fps"_s, u"30"_s}
                                          << u"vexlume-script-maker: --fps is for --fit only."_s;
    QTest::newRow("--fit and --wait")
        << QStringList{u"--create"_s, u"--fit"_s, u"4"_s, u"--wait"_s, u"3"_s}
        << u"vexlume-script-maker: --fit chooses the wait: give --fit or --wait, not both."_s;
    // The game reads only the digits 0 to 9 after a caret: Arabic-Indic and fullwidth digits
    // are digits of other scripts.
    for (const QString &colours : {u"\u0661\u0662"_s, u"1\uff12"_s})
        QTest::addRow("colours in the digits \"%s\"", qPrintable(colours))
            << QStringList{u"--create"_s, u"--pattern"_s, u"wave"_s, u"--colours"_s, colours}
            << u"vexlume-script-maker: The colours \u201c"_s + colours +
                   u"\u201d are not a list of colour digits: give one or more of 0 to 9, such as 1234567."_s;
    // Builds the one message every refused seed gets, with the given seed quoted in it.
    const auto notASeed = [](const QString &seed) {
        return u"vexlume-script-maker: The seed \u201c"_s + seed +
               u"\u201d is not a whole number from 0 to 4294967295 written in the digits 0 to 9."_s;
    };
    // A sign, any space, 2^32, an Arabic-Indic five and an empty value are all refused.
    for (const QString &seed :
         {u"-1"_s, u"+5"_s, u" +5"_s, u" 5"_s, u"5 "_s, u"4294967296"_s, u"\u0665"_s, u""_s})
        QTest::addRow("a seed of \"%s\"", qPrintable(seed))
            << QStringList{u"--create"_s, u"--pattern"_s, u"random"_s, u"--seed"_s, seed}
            << notASeed(seed);
    // Nothing is answered while a word is not understood, as -z alone is refused.
    QTest::newRow("a short option unknown beside -v")
        << QStringList{u"-zv"_s} << u"vexlume-script-maker: Unknown option 'z'."_s;
    // Even with -h in the same cluster, the unknown z is refused and no help is printed.
    QTest::newRow("a short option unknown beside -h")
        << QStringList{u"--create"_s, u"-zh"_s} << u"vexlume-script-maker: Unknown option 'z'."_s;
    // --help prints nothing while another word is unknown.
    QTest::newRow("an unknown option with --help")
        << QStringList{u"--help"_s, u"--bogus"_s}
        << u"vexlume-script-maker: Unknown option 'bogus'."_s;
    // Without --create, an unknown word is still refused, and no window is started.
    QTest::newRow("an unknown option for the window")
        << QStringList{u"--bogus"_s} << u"vexlume-script-maker: Unknown option 'bogus'."_s;
    QTest::newRow("a toolkit option without its value")
        << QStringList{u"-platform"_s}
        << u"vexlume-script-maker: Missing value after '-platform'."_s;
    // --create starts no toolkit to take the window's options: they are words it does not know.
    QTest::newRow("a window option with a value, with --create")
        << QStringList{u"--create"_s, u"-name"_s, u"evil"_s}
        << u"vexlume-script-maker: Unknown options: n, a, m, e."_s;
    // The cluster is read letter by letter. v is missing from the list of unknown options because
    // -v is an option the program knows.
    QTest::newRow("a window option alone, with --create")
        << QStringList{u"--create"_s, u"-reverse"_s}
        << u"vexlume-script-maker: Unknown options: r, e, e, r, s, e."_s;
    // A line of its own in the script would be a command of the game's console.
    const auto control = [](const char *option) {
        // Every row below gets this message, with the option's name in it.
        return u"vexlume-script-maker: The --%1 value holds a line break or another control character, which a line of the script cannot hold."_s
            .arg(QLatin1StringView(option));
    };
    QTest::newRow("a line feed in the name")
        << QStringList{u"--create"_s, u"--name"_s, u"Bob\nquit"_s} << control("name");
    QTest::newRow("a carriage return in the tag")
        << QStringList{u"--create"_s, u"--tag"_s, u"A\rquit"_s} << control("tag");
    QTest::newRow("a tab in the wait")
        << QStringList{u"--create"_s, u"--wait"_s, u"1\t0"_s} << control("wait");
    QTest::newRow("an escape in the name")
        << QStringList{u"--create"_s, u"--name"_s, u"a\x1b[2J"_s} << control("name");
    // U+0085, the C1 next-line character, counts as a line break too.
    QTest::newRow("a next line (C1) in the name")
        << QStringList{u"--create"_s, u"--name"_s, u"a\u0085b"_s} << control("name");
    // U+2028, the line separator, is refused as well.
    QTest::newRow("a line separator in the wait")
        << QStringList{u"--create"_s, u"--wait"_s, u"1\u20280"_s} << control("wait");
    // The window reads these as 0 steps; typed here they are typos.
    for (const QString &text : {u"abc"_s, u"many"_s, u""_s, u"-"_s, u"&H"_s, u"&Hzz"_s, u"."_s})
        QTest::addRow("steps of \"%s\"", qPrintable(text))
            << QStringList{u"--create"_s, u"--steps"_s, text}
            << u"vexlume-script-maker: The --steps value \u201c"_s + text +
                   u"\u201d does not start with a number: Steps must be a number from -32768 to 32767."_s;
    // An empty --output is refused; "-" is how standard output is named.
    QTest::newRow("an empty output")
        << QStringList{u"--create"_s, u"--output"_s, u""_s}
        << u"vexlume-script-maker: The --output value is empty: give a file name, or - for standard output."_s;
}

// The same with a window system and without a display: the error, and where to read more.
void TestCommandLine::refusesBadArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // Runs once with the offscreen window system and once with none named: the refusal and its
    // exit code 2 are the same either way.
    for (const QString &platform : {u"offscreen"_s, QString()}) {
        // --output goes first, so a refusal that still wrote would leave out.cfg behind.
        const Run run = runProgram(
            QStringList{u"--output"_s, folder->filePath("out.cfg")} + arguments, {}, {}, platform);
        QCOMPARE(run.status, 2);
        QCOMPARE(QString::fromUtf8(run.err),
                 error +
                     u"\nTry \u2018vexlume-script-maker --help\u2019 for more information.\n"_s);
        // Nothing goes to standard output on a refusal, and no file is made.
        QCOMPARE(run.out, QByteArray());
        QVERIFY(!QFile::exists(folder->filePath("out.cfg")));
    }
}

// The same seed writes the same script; without one, each run takes a seed of its own.
void TestCommandLine::randomFollowsItsSeed() {
    const QStringList random{u"--create"_s, u"--pattern"_s, u"random"_s};
    const QStringList seeded = random + QStringList{u"--seed"_s, u"42"_s};
    const Run first = runProgram(seeded), again = runProgram(seeded);
    QCOMPARE(first.status, 0);
    QCOMPARE(first.out, again.out);
    // A random script colours its first name line.
    QVERIFY(first.out.startsWith("set name ^"));
    QVERIFY(first.out != runProgram(random + QStringList{u"--seed"_s, u"43"_s}).out);
    // Two runs without a seed are expected to differ, each with a seed of its own.
    QVERIFY(runProgram(random).out != runProgram(random).out);
}

// --output writes into a character device or a named pipe as cp and tee do, and leaves the node
// as it is; "-" and /dev/stdout are standard output.
void TestCommandLine::writesDevicesAndPipesInPlace_data() {
    QTest::addColumn<QString>("output");
    QTest::newRow("a null device node") << u"device"_s;
    QTest::newRow("a named pipe with a reader") << u"pipe"_s;
    QTest::newRow("-") << u"-"_s;
    QTest::newRow("/dev/stdout") << u"/dev/stdout"_s;
}

void TestCommandLine::writesDevicesAndPipesInPlace() {
    QFETCH(QString, output);
    const QString node = folder->filePath("node");
    const QByteArray name = QFile::encodeName(node);
    QProcess reader;
    // makedev(1, 3) is the node of the null device on Linux. Only root may make one, so the row is
    // skipped for anyone else.
    if (output == u"device") {
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("a device node can be made by root only");
        output = node;
    } else if (output == u"pipe") {
        // The reader is started first, so the program's write to the pipe has someone at the other
        // end.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        reader.start(u"cat"_s, {node});
        QVERIFY(reader.waitForStarted());
        output = node;
    }
    // lstat looks at the node itself. Its mode and device number are compared after the run, to
    // show it was not replaced by a regular file.
    struct stat before {};
    const bool isNode = output == node;
    if (isNode)
        QCOMPARE(::lstat(name.constData(), &before), 0);

    const Run run = runProgram({u"--create"_s, u"--steps"_s, u"2"_s, u"--output"_s, output});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // For "-" and /dev/stdout the script goes to standard output.
    if (!isNode) {
        QCOMPARE(run.out, steps(2));
        return;
    }
    // A written node gets everything, and standard output gets nothing.
    QCOMPARE(run.out, QByteArray());
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_rdev, before.st_rdev);
    // cat ends once the program closes the pipe, and its output is the script.
    if (reader.state() != QProcess::NotRunning) {
        QVERIFY(reader.waitForFinished(5000));
        QCOMPARE(reader.readAllStandardOutput(), steps(2));
    }
}

// A name for a descriptor the program was started with is written as that descriptor stands,
// appending where it appends, as "-" is: the file behind it is never replaced by another.
void TestCommandLine::writesAnOpenDescriptorAsItIs_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<QByteArray>("expected"); // in log.txt, which held "keep me\n"
    // After an append, log.txt holds the old line followed by one step.
    const QByteArray kept = "keep me\n" + steps(1);
    QTest::newRow("/dev/stdout, appended") << u"/dev/stdout"_s << u">> log.txt"_s << kept;
    QTest::newRow("/dev/fd/1, appended") << u"/dev/fd/1"_s << u">> log.txt"_s << kept;
    QTest::newRow("/proc/self/fd/1, appended") << u"/proc/self/fd/1"_s << u">> log.txt"_s << kept;
    // The shell opens descriptor 3 on log.txt for appending before the program starts.
    QTest::newRow("/dev/fd/3, appended") << u"/dev/fd/3"_s << u"3>> log.txt"_s << kept;
    // ">" empties log.txt before the program runs, so only the step is left.
    QTest::newRow("/dev/stdout, emptied by the shell")
        << u"/dev/stdout"_s << u"> log.txt"_s << steps(1);
}

// Any other descriptor is the program's own (the toolkit's event descriptor among them), or none:
// nothing is written to it.
void TestCommandLine::writesNoDescriptorOfItsOwn_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("number");
    QTest::newRow("/dev/fd/3") << u"/dev/fd/3"_s << u"3"_s;
    QTest::newRow("/proc/self/fd/4") << u"/proc/self/fd/4"_s << u"4"_s;
    QTest::newRow("/dev/fd/9") << u"/dev/fd/9"_s << u"9"_s;
}

void TestCommandLine::writesNoDescriptorOfItsOwn() {
    QFETCH(QString, output);
    QFETCH(QString, number);
    // The shell closes 3, 4 and 9, so none of these descriptors is open when the program starts.
    const Run run =
        runShell(folder->path(), {"--create", "--steps", "1", "--output", output.toUtf8()},
                 u"C.UTF-8"_s, u"3>&- 4>&- 9>&-"_s);
    // Exit code 1 is a failed write, as against 2 for a refused argument.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(
        QString::fromUtf8(run.err),
        u"vexlume-script-maker: Could not save \u201c%1\u201d: it names the descriptor %2, "
        u"which the program was not started with. Nothing was written.\n"_s.arg(output, number));
}

void TestCommandLine::writesAnOpenDescriptorAsItIs() {
    QFETCH(QString, output);
    QFETCH(QString, redirection);
    QFETCH(QByteArray, expected);
    const QString log = folder->filePath(u"log.txt"_s);
    writeBytes(log, "keep me\n");
    struct stat before {};
    // The inode is taken before the run, so it shows afterwards whether log.txt was written in
    // place or replaced.
    QCOMPARE(::stat(QFile::encodeName(log).constData(), &before), 0);

    const Run run =
        runShell(folder->path(), {"--create", "--steps", "1", "--output", output.toUtf8()},
                 u"C.UTF-8"_s, redirection);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(readBytes(log), expected);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(log).constData(), &after), 0);
    // The inode is the same: the file was written where it stood, not replaced by a new one.
    QCOMPARE(after.st_ino, before.st_ino);
    // Hidden is listed too, so no temporary file of any name is left behind.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"log.txt"_s});
}

// Past the file size limit (ulimit -f) the write fails with its reason, and the old file stays.
void TestCommandLine::aFileSizeLimitIsAFailedWrite() {
    const QString path = folder->filePath("flash.cfg");
    writeBytes(path, "old script\r\n");
    QProcess shell;
    shell.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, QString());
        return environment;
    }());
    // bash's ulimit -f counts blocks of 1024 bytes, so the limit is 64 KiB. 32767 default steps
    // come to about a megabyte, far past it.
    shell.start(u"bash"_s,
                {u"-c"_s, u"ulimit -f 64; exec \"$0\" --create --steps 32767 --output \"$1\""_s,
                 QStringLiteral(PROGRAM), path});
    QVERIFY(shell.waitForFinished(20'000));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    // The write fails with exit code 1, not with a death by signal, because NormalExit was checked
    // just before.
    QCOMPARE(shell.exitCode(), 1);
    const QString error = QString::fromUtf8(shell.readAllStandardError());
    // "File too large" is the system's text for the failed write.
    QVERIFY2(error.contains(u"File too large"_s), qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("old script\r\n"));
    // No temporary file is left beside the old one.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{u"flash.cfg"_s});
}

// Without a window system the program says so in one line and ends with 1; arguments it does
// not know end it with 2, display or not; the toolkit's own options are known without one.
void TestCommandLine::saysWhenThereIsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error"); // the start of the first line
    // No display and no window system given: the run ends with 1.
    QTest::newRow("no display")
        << QStringList{} << QString() << QString() << 1
        << u"vexlume-script-maker: cannot connect to the display: none is set (DISPLAY is empty); --create and --help work without one.\n"_s;
    // :987 is a display nothing listens on, so the connection fails.
    QTest::newRow("a display nothing answers on")
        << QStringList{} << u":987"_s << QString() << 1
        << u"vexlume-script-maker: cannot connect to the display \u201c:987\u201d: no window system answers there; --create and --help work without one.\n"_s;
    // The toolkit's own reason, and the list of the plugins there are, which this machine's
    // toolkit decides: at least the one the suite runs on.
    QTest::newRow("a window system that does not exist")
        << QStringList{} << u":987"_s << u"nosuch"_s << 1
        << u"vexlume-script-maker: the window system could not start: Could not find the Qt platform plugin \"nosuch\" in \"\". Available platform plugins are: "_s;
    QTest::newRow("a word not understood, no display")
        << QStringList{u"--bogus"_s} << QString() << QString() << 2
        << u"vexlume-script-maker: Unknown option 'bogus'."_s;
    QTest::newRow("a cluster not understood, no display")
        << QStringList{u"-zv"_s} << QString() << QString() << 2
        << u"vexlume-script-maker: Unknown option 'z'."_s;
    QTest::newRow("a word not understood, a display nothing answers on")
        << QStringList{u"--bogus"_s} << u":987"_s << QString() << 2
        << u"vexlume-script-maker: Unknown option 'bogus'."_s;
    QTest::newRow("a word not understood, a window system")
        << QStringList{u"--bogus"_s} << QString() << u"offscreen"_s << 2
        << u"vexlume-script-maker: Unknown option 'bogus'."_s;
    // The toolkit takes -style fusion out of the arguments, and the --steps 3 that is left is
    // refused for lacking --create.
    QTest::newRow("a toolkit option taken by the toolkit")
        << QStringList{u"-style"_s, u"fusion"_s, u"--steps"_s, u"3"_s} << QString()
        << u"offscreen"_s << 2
        << u"vexlume-script-maker: --tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create."_s;
    // The same holds without any display: the toolkit's options are taken before any window system
    // starts.
    QTest::newRow("a toolkit option, no display")
        << QStringList{u"-style"_s, u"fusion"_s, u"--steps"_s, u"3"_s} << QString() << QString()
        << 2
        << u"vexlume-script-maker: --tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create."_s;
}

void TestCommandLine::saysWhenThereIsNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, error);
    // Only the display and the platform change from row to row; no locale is given.
    const Run run = runProgram(arguments, {}, display, platform);
    QCOMPARE(run.status, status);
    const QString err = QString::fromUtf8(run.err);
    if (status == 1) {
        // One line, and nothing else of the toolkit's.
        QVERIFY2(err.startsWith(error), qPrintable(err));
        // Exactly one line, and no other message of the toolkit's.
        QCOMPARE(err.count(u'\n'), 1);
        QVERIFY(err.endsWith(u" --create and --help work without one.\n"_s));
        // When a missing plugin is named, the list of plugins that are there must include
        // offscreen, which the suite runs on.
        if (!platform.isEmpty())
            QVERIFY2(err.contains(u"offscreen"_s), qPrintable(err));
    } else {
        // For status 2, the first line is the refusal itself.
        QCOMPARE(err.section(u'\n', 0, 0), error);
    }
    // The second line is the "Try … --help" hint, and nothing follows it.
    if (status == 2)
        QCOMPARE(err.section(u'\n', 1),
                 u"Try \u2018vexlume-script-maker --help\u2019 for more information.\n"_s);
}

// The toolkit takes its own options out of the arguments, in both spellings, before the program
// reads the rest: here the rest is a script option without --create, refused as it is alone,
// which shows that nothing else was left. Nothing is answered for them (-qdevel is not -v).
void TestCommandLine::toolkitTakesItsOwnOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::newRow("-qdevel") << QStringList{u"-qdevel"_s} << u"offscreen"_s;
    QTest::newRow("-testability") << QStringList{u"-testability"_s} << u"offscreen"_s;
    QTest::newRow("-platform x") << QStringList{u"-platform"_s, u"offscreen"_s} << QString();
    QTest::newRow("--platform x") << QStringList{u"--platform"_s, u"offscreen"_s} << QString();
    QTest::newRow("-style x") << QStringList{u"-style"_s, u"fusion"_s} << u"offscreen"_s;
    QTest::newRow("--style x") << QStringList{u"--style"_s, u"fusion"_s} << u"offscreen"_s;
    QTest::newRow("-style=x") << QStringList{u"-style=fusion"_s} << u"offscreen"_s;
    QTest::newRow("--reverse") << QStringList{u"--reverse"_s} << u"offscreen"_s;
    // Known without a display, before any window system starts.
    QTest::newRow("-style x, no display") << QStringList{u"-style"_s, u"fusion"_s} << QString();
    // -display :0 is taken as the toolkit's option without any connection being tried.
    QTest::newRow("-display x, no display") << QStringList{u"-display"_s, u":0"_s} << QString();
    QTest::newRow("-name x, no display") << QStringList{u"-name"_s, u"x"_s} << QString();
    QTest::newRow("-qwindowgeometry x, no display")
        << QStringList{u"--qwindowgeometry"_s, u"100x100"_s} << QString();
    QTest::newRow("-stylesheet=x, no display") << QStringList{u"-stylesheet=a.qss"_s} << QString();
}

void TestCommandLine::toolkitTakesItsOwnOptions() {
    QFETCH(QStringList, options);
    QFETCH(QString, platform);
    // --steps 3 is added to every row, so what is left once the toolkit has taken its options is
    // always refused the same way.
    const Run run = runProgram(options + QStringList{u"--steps"_s, u"3"_s}, {}, {}, platform);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    const QStringList lines = QString::fromUtf8(run.err).split(u'\n');
    // contains, not the first line: other lines of standard error do not fail the check.
    QVERIFY2(
        lines.contains(
            u"vexlume-script-maker: --tag, --name, --steps, --wait, --output, --pattern, --colours and --seed need --create."_s),
        run.err.constData());
}

void TestCommandLine::writesTheFileItIsTold() {
    const QString path = folder->filePath("flash.cfg");
    // The old content must be replaced in full, not added to.
    writeBytes(path, "old script\r\n");
    const Run run = runProgram({u"--create"_s, u"--steps"_s, u"3"_s, u"--output"_s, path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(readBytes(path), steps(3));
    // Only flash.cfg is in the folder afterwards, so no temporary file is left beside it.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{u"flash.cfg"_s});
}

void TestCommandLine::writesNothingWhenTheFileCannotBeWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ending"); // after "Could not save “path”: "; %1 is the test folder
    // There was no file, so nothing says what became of one.
    QTest::newRow("parent folder missing")
        << u"missing/out.cfg"_s
        << u"its folder \u201c%1/missing\u201d does not exist. Nothing was written."_s;
    QTest::newRow("a folder") << u"existing"_s
                              << u"it is a folder, not a file. The file on disk was not changed."_s;
    // The file is there, and could be written; its folder takes no new file beside it.
    QTest::newRow("a file of /proc")
        << u"/proc/version"_s
        << u"its folder \u201c/proc\u201d takes no new file, and a save writes the new file there first (No such file or directory). The file on disk was not changed."_s;
    // No file was there to change.
    QTest::newRow("a new file in a folder that takes none")
        << u"locked/out.cfg"_s << u"Permission denied. Nothing was written."_s;
}

void TestCommandLine::writesNothingWhenTheFileCannotBeWritten() {
    QFETCH(QString, name);
    QFETCH(QString, ending);
    // existing is the folder the "a folder" row names. locked gets its write permission taken away
    // below.
    QVERIFY(QDir(folder->path()).mkdir(u"existing"_s));
    QVERIFY(QDir(folder->path()).mkdir(u"locked"_s));
    // A name that starts with / is used as it stands; any other name is put inside the test
    // folder.
    const QString path = name.startsWith(u'/') ? name : folder->filePath(name);
    // Root writes any folder: the program then runs as nobody, who may not write this one.
    QVERIFY(QFile::setPermissions(folder->filePath(u"locked"_s),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::ExeOther));
    // The test folder is opened to others so the user nobody can reach locked inside it.
    QVERIFY(QFile::setPermissions(folder->path(), QFile::permissions(folder->path()) |
                                                      QFile::ReadOther | QFile::ExeOther));
    if (name.startsWith(u"/proc/") && ::geteuid() != 0)
        QSKIP("only root may write a file of /proc");
    const QStringList arguments{u"--create"_s, u"--output"_s, path};
    // setpriv runs PROGRAM with uid and gid 65534 and with no supplementary groups.
    const QStringList asNobody{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s,
                               QStringLiteral(PROGRAM)};
    // Only root is run as nobody, and only for the locked row. Anyone else already lacks write
    // permission there.
    const Run run = ::geteuid() == 0 && name.startsWith(u"locked/")
                        ? runProgram(asNobody + arguments, {}, {}, {}, u"setpriv"_s)
                        : runProgram(arguments);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    // %1 in the expected ending becomes the test folder's path.
    QCOMPARE(QString::fromUtf8(run.err),
             u"vexlume-script-maker: Could not save \u201c"_s + path + u"\u201d: "_s +
                 QString(ending).replace(u"%1"_s, folder->path()) + u"\n"_s);
    // Files lists no folders, so an empty list means nothing at all was written.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{});
}

// Save As would ask; with no one to ask, nothing is written. (Arguments decoded in the locale's
// encoding always encode again, so the name is given here as text.)
void TestCommandLine::writesNothingItCannotEncode() {
    // Text files are written with the ISO-8859-1 encoding, whatever this machine's locale is.
    QtTextFiles latin1(TextCodec("ISO-8859-1"));
    ScriptOptions options = defaultOptions();
    // é is in Latin-1 but U+4E00 is not, so the script cannot be encoded.
    options.name = u"\u00e9\u4e00";
    const std::u16string path = folder->filePath("out.cfg").toStdU16String();
    // Called in this process rather than through a child process, so a name that cannot be encoded
    // can be given as text.
    const CommandResult result = createScriptFile(options, std::nullopt, path, latin1);
    QCOMPARE(result.status, CommandResult::WriteFailed);
    QCOMPARE(qtString(result.message),
             u"Some characters of the script cannot be written in the system's encoding "
             u"(ISO-8859-1). Nothing was written."_s);
    QVERIFY(!QFile::exists(folder->filePath("out.cfg")));
}

// Arguments are bytes in the locale's encoding, file names among them: a name is written in that
// encoding and a file is written under the name given, or refused, never under another one.
void TestCommandLine::takesArgumentsAsTheLocalesBytes_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("written"); // its name's bytes, a colon, its bytes
    QTest::addColumn<QString>("error");      // part of standard error

    // Latin-1 gives one byte per character; UTF-8 refuses some bytes.
    const QString latin1 = u"de_DE.ISO-8859-1"_s, utf8 = u"C.UTF-8"_s;
    // Under Latin-1, byte E9 is é, and it reaches the script as the same byte.
    QTest::newRow("a Latin-1 name")
        << latin1 << QByteArrayList{"--create", "--steps", "1", "--name", "Andr\xe9"} << 0
        << QByteArray("set name -=ZOK=-Andr\xe9\r\nwait 10\r\n\r\n") << QByteArray() << QString();
    // The file is made under the very byte E9, and readNamed reads it back by that byte.
    QTest::newRow("a Latin-1 file name")
        << latin1 << QByteArrayList{"--create", "--steps", "1", "--output", "\xe9.cfg"} << 0
        << QByteArray() << QByteArray("\xe9.cfg:") + steps(1) << QString();
    // Where the encoding has no curly quotes, straight ones stand for them, never "?"; the
    // message is German, in Latin-1.
    QTest::newRow("a message under Latin-1")
        << latin1 << QByteArrayList{"--create", "--steps", "40000"} << 2 << QByteArray()
        << QByteArray()
        << u"vexlume-script-maker: Der Wert \"40000\" f\u00fcr Schritte liegt au\u00dferhalb des "
           u"Bereichs."_s;
    QTest::newRow("a message under UTF-8")
        << utf8 << QByteArrayList{"--create", "--steps", "40000"} << 2 << QByteArray()
        << QByteArray()
        << u"vexlume-script-maker: The Steps value \u201c40000\u201d is out of range."_s;
    // E9 alone is not UTF-8, so the value is refused, and the message shows the byte as U+FFFD.
    QTest::newRow("a name that is not UTF-8")
        << utf8 << QByteArrayList{"--create", "--name", "Andr\xe9"} << 2 << QByteArray()
        << QByteArray()
        << u"The --name value \u201cAndr\uFFFD\u201d is not text in the system's encoding (UTF-8)"_s;
    // Status 1: the write was refused. The file named with U+FFFD, made in advance, still holds
    // its "old" line.
    QTest::newRow("a file name that is not UTF-8")
        << utf8 << QByteArrayList{"--create", "--output", "x\xe9.cfg"} << 1 << QByteArray()
        << QByteArray("x\xef\xbf\xbd.cfg:old\r\n")
        << u"Could not save \u201cx\uFFFD.cfg\u201d: its name has characters the system's "
           u"encoding (UTF-8) cannot hold, so it could be another file. The file on disk was not "
           u"changed."_s;
}

void TestCommandLine::takesArgumentsAsTheLocalesBytes() {
    QFETCH(QString, locale);
    QFETCH(QByteArrayList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, written);
    QFETCH(QString, error);
    // A row whose locale is not installed on the machine ends here and passes without checking
    // anything.
    const TestLocale loaded(qPrintable(locale));
    if (!loaded.loaded())
        return;
    // The other file a lost byte would name: it stays as it was.
    writeBytes(folder->filePath(u"x\uFFFD.cfg"_s), "old\r\n");
    const Run run = runShell(folder->path(), arguments, locale);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, out);
    // The expected text is encoded in the charset after the dot in the locale's name, such as
    // ISO-8859-1, so it can be compared with the bytes on standard error.
    QVERIFY2(run.err.contains(TextCodec(locale.section(u'.', 1).toLatin1()).encode(error).bytes),
             run.err.constData());
    if (!written.isEmpty()) {
        // The written column is split at its first colon: the file name's bytes come before it,
        // and the file's content after.
        const qsizetype colon = written.indexOf(':');
        QCOMPARE(readNamed(folder->path(), written.left(colon)), written.mid(colon + 1));
    }
    // No row makes a file under the raw byte E9 after "x".
    QCOMPARE(readNamed(folder->path(), "x\xe9.cfg"), QByteArray("<missing>"));
}

// The same fields in the window, then Create script and Save As from an empty editor.
void TestCommandLine::writesWhatTheWindowWrites() {
    const QString fromWindow = folder->filePath("window.cfg");
    Form1Fixture window;
    window.make();
    // The fields are the tag, the name, the steps and the wait. " 2.5e1 " is 25 steps; "^1b" takes
    // its code along.
    const QStringList fields{u"[\u00c5]"_s, u"^1b"_s, u" 2.5e1 "_s, u"7"_s};
    for (int i = 0; i < 4; ++i)
        window.form->findChild<QLineEdit *>(u"Text%1"_s.arg(i + 2))->setText(fields[i]);
    // Create script and then Save As, each through the window's own actions. The Save As dialog is
    // answered with fromWindow.
    window.trigger("create");
    window.dialog->choose(fromWindow);
    window.trigger("save");
    QVERIFY(window.prompts->errors.isEmpty());

    const Run run = runProgram({u"--create"_s, u"--tag"_s, fields[0], u"--name"_s, fields[1],
                                u"--steps"_s, fields[2], u"--wait"_s, fields[3]});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, readBytes(fromWindow));
    // 25 steps of the Å tag, which comes to the bytes C3 85.
    QCOMPARE(run.out.count("set name [\xc3\x85]^1b\r\nwait 7\r\n"), 25);
}

// The window's Colour names with its defaults, on the default script, saves exactly what
// --create --pattern cycle writes.
void TestCommandLine::colourNamesWritesWhatThePatternWrites() {
    const QString fromWindow = folder->filePath("window.cfg");
    Form1Fixture window;
    window.make();
    window.trigger("create");
    // Set up before the action, since the Colour names dialog is modal. Accepting it keeps its
    // default options.
    whenModal<QDialog>(window.form.get(), [](QDialog *dialog) { dialog->accept(); });
    window.trigger("colourNames");
    window.dialog->choose(fromWindow);
    window.trigger("save");
    QVERIFY(window.prompts->errors.isEmpty());

    const Run run = runProgram({u"--create"_s, u"--pattern"_s, u"cycle"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, readBytes(fromWindow));
    // The cycle's first two codes are 1 and 2, so the window's defaults match --pattern cycle.
    QVERIFY(run.out.startsWith("set name ^1-=ZOK=-Quillo-\r\nwait 10\r\nset name ^2"));
}

// The usage, and the line after a usage error, name the program as the user calls it, not the
// folder it was built in; a usage error shows no usage.
void TestCommandLine::namesTheProgramInItsUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0;
    QTest::newRow("--help-all") << QStringList{u"--help-all"_s} << 0;
    QTest::newRow("refused before the window") << QStringList{u"--steps"_s, u"3"_s} << 2;
    QTest::newRow("refused by --create") << QStringList{u"--create"_s, u"a.cfg"_s} << 2;
}

void TestCommandLine::namesTheProgramInItsUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    const Run run = runProgram(arguments);
    QCOMPARE(run.status, status);
    if (status == 0) {
        // The program's own name is on the usage line, not the path it was run from.
        QVERIFY2(run.out.startsWith("Usage: vexlume-script-maker [options] [FILE...]\n"),
                 run.out.constData());
        return;
    }
    // Exactly two lines, the refusal and its hint. No usage text is printed.
    QCOMPARE(run.err.count('\n'), 2);
    QVERIFY2(run.err.startsWith("vexlume-script-maker: ") &&
                 run.err.endsWith("\nTry \u2018vexlume-script-maker --help\u2019 for more "
                                  "information.\n"),
             run.err.constData());
}

// --help lists the program's options; --help-all the toolkit's after them, display or not.
void TestCommandLine::helpListsEveryOption_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::newRow("--help") << u"--help"_s << QString();
    QTest::newRow("--help-all, no display") << u"--help-all"_s << QString();
    QTest::newRow("--help-all, a window system") << u"--help-all"_s << u"offscreen"_s;
}

void TestCommandLine::helpListsEveryOption() {
    QFETCH(QString, option);
    QFETCH(QString, platform);
    const Run run = runProgram({option}, {}, {}, platform);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    for (const char *own :
         {"--create", "--tag <T>", "--name <N>", "--steps <S>", "--wait <W>", "--output <FILE>",
          "--pattern <PATTERN>", "--colours, --colors <DIGITS>", "--seed <N>", "--fit <SECONDS>",
          "--fps <N>", "[FILE...]", "--help", "--help-all", "--version"})
        QVERIFY2(run.out.contains(own), own);
    // The toolkit's options must be listed with --help-all and must be absent with --help alone.
    const bool all = option == u"--help-all";
    for (const char *toolkits :
         {"--platform <platformName[:options]>", "--style <style>", "--stylesheet <path>",
          "--reverse", "--qwindowgeometry <geometry>", "--qwindowtitle <title>",
          "--session <session>", "--display <display>"})
        QVERIFY2(run.out.contains(toolkits) == all, toolkits);
}

// An application object is made, because writesWhatTheWindowWrites and
// colourNamesWritesWhatThePatternWrites need widgets.
QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
