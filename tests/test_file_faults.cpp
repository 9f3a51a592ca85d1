// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Save As when the disk fails under it: whatever fails, and wherever, the old file stays byte for
// byte as it was, no temporary file is left, and the message names the file and the system's
// reason.
#include "files/create_command.h"
#include "script/script_options.h"
#include "tests/design.h"
#include "tests/fault_injection.h"
#include "tests/file_fixture.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <set>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// A script of the usual kind, about 170 kB: many writes where a file system writes little at once.
std::u16string script(int steps) {
    std::u16string text;
    for (int i = 0; i < steps; ++i)
        text += design::kDefaultStep;
    return text;
}

const QByteArray kOldFile = "set name old\r\n";

// The old text of a file of two names: longer than the new one, and unlike it from the first byte
// on, so that any byte of the new one left over it shows.
const QByteArray kOldOfTwoNames = "wait 250\r\nset name the old one\r\n";
const std::u16string kNewOfTwoNames = u"set name new";
// The writes of a save of it: the new file (the script, a line end), the backup, then the first
// over the old text.
constexpr int kBackupWrite = 3;
constexpr int kInPlaceWrite = 4;

// Which write of a save of many writes fails first.
enum class FailingWrite { None, First, Middle, Last };

// What a save of a file of two names leaves behind.
enum class TwoNamesEnd {
    Saved,           // both names hold the new text
    OldTextKept,     // both hold the old text, and the message says the file was not changed
    OldTextInBackup, // the old text is in a backup beside them, which the message names
};

// How a child process that saved ended, and what it wrote to standard error.
struct ChildEnd {
    int status = 0;
    QByteArray errorOutput;
};

// A small file system of its own, so that it can be filled up; it takes root.
class SmallDisk {
public:
    explicit SmallDisk(const QString &where)
        : where_(QFile::encodeName(where)) {
        mounted_ = QDir().mkpath(where) && ::mount("tmpfs", where_.constData(), "tmpfs",
                                                   MS_NOSUID | MS_NODEV, "size=64k") == 0;
        error_ = mounted_ ? 0 : errno;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(where_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString error() const { return QString::fromLocal8Bit(std::strerror(error_)); }

private:
    QByteArray where_;
    bool mounted_ = false;
    int error_ = 0;
};

} // namespace

class TestFileFaults : public QObject, private FileFixture {
    Q_OBJECT

private slots:
    void init();

    void keepsTheOldFileWhenTheDiskFails_data();
    void keepsTheOldFileWhenTheDiskFails();
    void keepsTheOldFileOnAFullDisk_data();
    void keepsTheOldFileOnAFullDisk();
    void keepsEveryNameOfTheFile_data();
    void keepsEveryNameOfTheFile();
    void aSignalDuringTheInPlaceWritePutsTheOldTextBack_data();
    void aSignalDuringTheInPlaceWritePutsTheOldTextBack();
    void killedMidSaveKeepsTheOldTextInAFile_data();
    void killedMidSaveKeepsTheOldTextInAFile();
    void refusesAFileSwappedDuringTheSave_data();
    void refusesAFileSwappedDuringTheSave();
    void savesThroughInterruptedAndShortCalls_data();
    void savesThroughInterruptedAndShortCalls();
    void syncsTheBackupBeforeWritingOverTheOldText();
    void refusesToDropAnAttribute();
    void refusesWhenTheAttributesCannotBeRead_data();
    void refusesWhenTheAttributesCannotBeRead();
    void aSignalAtAnyCallLeavesNothingBeside_data();
    void aSignalAtAnyCallLeavesNothingBeside();
    void killedAtAnyCallLeavesAFileBesideOnlyWhileItTakesTheName_data();
    void killedAtAnyCallLeavesAFileBesideOnlyWhileItTakesTheName();
    void refusesAFilePutWhereNoneWas();
    void savesWhereTheFileSystemCannotSwap_data();
    void savesWhereTheFileSystemCannotSwap();
    void tellsWhatASaveLeftUndone_data();
    void tellsWhatASaveLeftUndone();

private:
    void saveFails(const QString &folder, const QString &reason, const QStringList &files);
    // kept.cfg and other.cfg, two names of one file holding kOldOfTwoNames.
    void linkTwoNames();
    // kept.cfg and other.cfg hold kOldOfTwoNames, with no file beside them.
    void bothNamesHoldTheOldText();
    // The one file beside kept.cfg and other.cfg.
    QString backupOfTheOldText() const;
    // Runs interrupted_save over file with these arguments after its name; errorOutput is what it
    // wrote to stream.
    ChildEnd interruptedSave(const QString &file, const QList<QByteArray> &arguments,
                             int stream = STDERR_FILENO);
    // kept.cfg as the target is: "none" (no file), "one name" or "two names" (and other.cfg);
    // returns the files in the folder then.
    QStringList makeTarget(const QString &target);
    // The calls of a whole save of "set name new" over the target, in order, as interrupted_save
    // lists them.
    QStringList callsOfASave(const QString &target, const QList<QByteArray> &options);

    QString where_; // the folder as the system names it
};

void TestFileFaults::init() {
    reset();
    where_ = QFileInfo(folder->path()).canonicalFilePath();
}

// Saves the editor over kept.cfg in folder, which must fail and change nothing.
void TestFileFaults::saveFails(const QString &folder, const QString &reason,
                               const QStringList &files) {
    const QString kept = folder + "/kept.cfg";
    const std::u16string before = editor.Text();
    dialog.choose(kept);
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Failed);
    QCOMPARE(readBytes(kept), kOldFile);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), files);
    QCOMPARE(prompts.errors.size(), 1);
    const QString message = prompts.errors[0];
    QVERIFY2(message.contains(kept) && message.contains(reason), qPrintable(message));
    QVERIFY2(!message.contains("Unknown error"), qPrintable(message));
    QVERIFY(editor.Text() == before);
}

void TestFileFaults::keepsTheOldFileWhenTheDiskFails_data() {
    QTest::addColumn<int>("chunk");
    QTest::addColumn<FailingWrite>("failing");
    QTest::addColumn<int>("writeError");
    QTest::addColumn<bool>("shortFirst");
    QTest::addColumn<int>("syncError");
    QTest::addColumn<QString>("reason"); // empty: the save succeeds

    const QString full = "No space left on device", broken = "Input/output error";
    const auto none = FailingWrite::None, first = FailingWrite::First,
               middle = FailingWrite::Middle, last = FailingWrite::Last;
    QTest::newRow("small writes, no fault") << 4096 << none << 0 << false << 0 << u""_s;
    QTest::newRow("first write, disk full") << 0 << first << ENOSPC << false << 0 << full;
    QTest::newRow("first write, I/O error") << 0 << first << EIO << false << 0 << broken;
    QTest::newRow("short write into a full disk") << 0 << first << ENOSPC << true << 0 << full;
    QTest::newRow("middle write, disk full") << 4096 << middle << ENOSPC << false << 0 << full;
    QTest::newRow("short middle write, I/O error") << 4096 << middle << EIO << true << 0 << broken;
    QTest::newRow("last write, disk full") << 4096 << last << ENOSPC << false << 0 << full;
    QTest::newRow("last write, I/O error") << 4096 << last << EIO << false << 0 << broken;
    QTest::newRow("sync, I/O error") << 0 << none << 0 << false << EIO << broken;
    QTest::newRow("sync, disk full") << 0 << none << 0 << false << ENOSPC << full;
}

void TestFileFaults::keepsTheOldFileWhenTheDiskFails() {
    QFETCH(int, chunk);
    QFETCH(FailingWrite, failing);
    QFETCH(int, writeError);
    QFETCH(bool, shortFirst);
    QFETCH(int, syncError);
    QFETCH(QString, reason);

    editor.SetText(script(5000));
    // How many writes a save makes here, so that the first, a middle and the last can fail.
    int writes = 0;
    {
        const faults::Injection counting(where_.toStdString(), {.chunk = std::size_t(chunk)});
        dialog.choose(where_ + "/count.cfg");
        QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
        writes = counting.writes();
        QVERIFY(QFile::remove(where_ + "/count.cfg"));
    }
    QVERIFY(writes >= 3 || chunk == 0);
    int failFrom = 0;
    switch (failing) {
    case FailingWrite::None:
        break;
    case FailingWrite::First:
        failFrom = 1;
        break;
    case FailingWrite::Middle:
        failFrom = writes / 2;
        break;
    case FailingWrite::Last:
        failFrom = writes;
        break;
    }

    writeBytes(where_ + "/kept.cfg", kOldFile);
    const faults::Injection injection(where_.toStdString(), {.chunk = std::size_t(chunk),
                                                             .failFrom = failFrom,
                                                             .writeError = writeError,
                                                             .shortFirst = shortFirst,
                                                             .syncError = syncError});
    if (reason.isEmpty()) {
        dialog.choose(where_ + "/kept.cfg");
        QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
        QByteArray expected;
        for (int i = 0; i < 5000; ++i)
            expected += design::kDefaultStepBytes;
        QCOMPARE(readBytes(where_ + "/kept.cfg"), expected + "\r\n");
        QVERIFY(prompts.errors.isEmpty());
        return;
    }
    saveFails(where_, reason, {"kept.cfg"});
}

void TestFileFaults::keepsTheOldFileOnAFullDisk_data() {
    QTest::addColumn<bool>("fillFirst");
    QTest::addColumn<int>("steps");
    QTest::newRow("fills up during the save") << false << 5000;
    QTest::newRow("full before the save") << true << 10;
}

void TestFileFaults::keepsTheOldFileOnAFullDisk() {
    QFETCH(bool, fillFirst);
    QFETCH(int, steps);

    const QString disk = where_ + "/disk";
    const SmallDisk mounted(disk);
    if (!mounted.mounted())
        QSKIP(qPrintable("a small file system cannot be mounted here: " + mounted.error()));
    writeBytes(disk + "/kept.cfg", kOldFile);
    QStringList files{"kept.cfg"};
    if (fillFirst) {
        QFile filler(disk + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) > 0) {
        }
        files.prepend("filler");
    }
    editor.SetText(script(steps));
    saveFails(disk, "No space left on device", files);
}

// A file with a second name (a hard link) is written in place, so that both names see the new
// text; its old text is kept in a backup until the new one is on disk, and put back when writing
// over it fails.
void TestFileFaults::keepsEveryNameOfTheFile_data() {
    QTest::addColumn<int>("failFrom");  // the write that fails first; 0: none
    QTest::addColumn<int>("failCount"); // 0: it and all after it
    QTest::addColumn<TwoNamesEnd>("end");
    QTest::newRow("no fault") << 0 << 0 << TwoNamesEnd::Saved;
    QTest::newRow("the backup cannot be written") << kBackupWrite << 0 << TwoNamesEnd::OldTextKept;
    // Half of the new text goes over the old before the disk fills up (that write and the one
    // following it up are the two that fail); putting the old text back goes through.
    QTest::newRow("writing over the old text fails halfway, and it is put back")
        << kInPlaceWrite << 2 << TwoNamesEnd::OldTextKept;
    QTest::newRow("the old text cannot be put back either")
        << kInPlaceWrite << 0 << TwoNamesEnd::OldTextInBackup;
}

void TestFileFaults::keepsEveryNameOfTheFile() {
    QFETCH(int, failFrom);
    QFETCH(int, failCount);
    QFETCH(TwoNamesEnd, end);

    const QString kept = where_ + "/kept.cfg", other = where_ + "/other.cfg";
    editor.SetText(kNewOfTwoNames);
    int writes = 0;
    {
        linkTwoNames();
        dialog.choose(kept);
        const faults::Injection counting(where_.toStdString(), {});
        QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
        writes = counting.writes();
    }
    QCOMPARE(writes, kInPlaceWrite);
    linkTwoNames();
    dialog.choose(kept);
    const faults::Injection injection(
        where_.toStdString(),
        {.failFrom = failFrom, .writeError = ENOSPC, .shortFirst = true, .failCount = failCount});
    const FileOutcome result = SaveScriptFile(editor, services);
    if (end == TwoNamesEnd::Saved) {
        QCOMPARE(result, FileOutcome::Done);
        QCOMPARE(readBytes(kept), QByteArray("set name new\r\n"));
        QCOMPARE(readBytes(other), QByteArray("set name new\r\n"));
        QCOMPARE(QDir(where_).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"kept.cfg", "other.cfg"}));
        return;
    }
    QCOMPARE(result, FileOutcome::Failed);
    QCOMPARE(prompts.errors.size(), 1);
    const QString message = prompts.errors[0];
    QVERIFY2(message.contains(kept) && message.contains("No space left on device"),
             qPrintable(message));
    if (end == TwoNamesEnd::OldTextKept) {
        bothNamesHoldTheOldText();
        QVERIFY2(message.contains("The file on disk was not changed"), qPrintable(message));
        return;
    }
    // The backup holds the old text and is named in the message.
    const QString backup = backupOfTheOldText();
    QCOMPARE(readBytes(backup), kOldOfTwoNames);
    QVERIFY2(message.contains(u"the old text is kept in \u201c"_s + backup + u"\u201d"_s),
             qPrintable(message));
    QVERIFY2(!message.contains("not changed"), qPrintable(message));
}

void TestFileFaults::linkTwoNames() {
    const QString kept = where_ + "/kept.cfg", other = where_ + "/other.cfg";
    QFile::remove(kept);
    QFile::remove(other);
    writeBytes(kept, kOldOfTwoNames);
    QCOMPARE(::link(QFile::encodeName(kept).constData(), QFile::encodeName(other).constData()), 0);
}

void TestFileFaults::bothNamesHoldTheOldText() {
    QCOMPARE(readBytes(where_ + "/kept.cfg"), kOldOfTwoNames);
    QCOMPARE(readBytes(where_ + "/other.cfg"), kOldOfTwoNames);
    QCOMPARE(QDir(where_).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{"kept.cfg", "other.cfg"}));
}

QString TestFileFaults::backupOfTheOldText() const {
    QStringList names = QDir(where_).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll("kept.cfg");
    names.removeAll("other.cfg");
    return names.size() == 1 ? where_ + "/" + names[0]
                             : u"<no single backup: %1>"_s.arg(names.join(u", "));
}

ChildEnd TestFileFaults::interruptedSave(const QString &file, const QList<QByteArray> &arguments,
                                         int stream) {
    int errorPipe[2];
    if (::pipe(errorPipe) != 0)
        return {};
    const QByteArray name = QFile::encodeName(file);
    std::vector<const char *> argv{INTERRUPTED_SAVE, name.constData()};
    for (const QByteArray &argument : arguments)
        argv.push_back(argument.constData());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errorPipe[1], stream);
        ::execv(INTERRUPTED_SAVE, const_cast<char *const *>(argv.data()));
        ::_exit(127);
    }
    ::close(errorPipe[1]);
    ChildEnd end;
    char buffer[4096];
    for (ssize_t read; (read = ::read(errorPipe[0], buffer, sizeof buffer)) != 0;)
        if (read > 0)
            end.errorOutput.append(buffer, read);
        else if (errno != EINTR)
            break;
    ::close(errorPipe[0]);
    while (::waitpid(child, &end.status, 0) < 0 && errno == EINTR) {
    }
    return end;
}

// The program asked to end while half of "set name new" is over the old text: the old text goes
// back before it ends, or, when even that fails, stays in the backup, which standard error names.
void TestFileFaults::aSignalDuringTheInPlaceWritePutsTheOldTextBack_data() {
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("diskFails"); // every write after the signal's fails
    QTest::addColumn<QString>("named");  // as the message names the signal
    QTest::newRow("SIGTERM") << "TERM"_ba << SIGTERM << false << u"SIGTERM"_s;
    QTest::newRow("SIGINT") << "INT"_ba << SIGINT << false << u"SIGINT"_s;
    QTest::newRow("SIGHUP") << "HUP"_ba << SIGHUP << false << u"SIGHUP"_s;
    QTest::newRow("SIGTERM, and the old text cannot be put back")
        << "TERM"_ba << SIGTERM << true << u"SIGTERM"_s;
    QTest::newRow("SIGINT, and the old text cannot be put back")
        << "INT"_ba << SIGINT << true << u"SIGINT"_s;
    QTest::newRow("SIGHUP, and the old text cannot be put back")
        << "HUP"_ba << SIGHUP << true << u"SIGHUP"_s;
}

void TestFileFaults::aSignalDuringTheInPlaceWritePutsTheOldTextBack() {
    QFETCH(QByteArray, signal);
    QFETCH(int, number);
    QFETCH(bool, diskFails);
    QFETCH(QString, named);

    linkTwoNames();
    QList<QByteArray> arguments{signal, "in-place"};
    if (diskFails)
        arguments << "failing";
    const ChildEnd end = interruptedSave(where_ + "/kept.cfg", arguments);

    QVERIFY2(WIFSIGNALED(end.status), qPrintable(u"exit status %1"_s.arg(WEXITSTATUS(end.status))));
    QCOMPARE(WTERMSIG(end.status), number);
    if (!diskFails) {
        bothNamesHoldTheOldText();
        QCOMPARE(end.errorOutput, QByteArray());
        return;
    }
    const QString backup = backupOfTheOldText();
    QCOMPARE(readBytes(backup), kOldOfTwoNames);
    const QString told = QString::fromUtf8(end.errorOutput);
    QVERIFY2(told.contains(u"Could not save \u201c"_s + where_ +
                           u"/kept.cfg\u201d: the program was ended by "_s + named + u"."_s) &&
                 told.contains(u"the old text is kept in \u201c"_s + backup + u"\u201d"_s),
             qPrintable(told));
}

// Ended with no chance to clean up: before anything goes over the old text, nothing is left
// beside the file; once the old text is being written over, the backup beside it holds it whole.
void TestFileFaults::killedMidSaveKeepsTheOldTextInAFile_data() {
    QTest::addColumn<QByteArray>("moment");
    QTest::addColumn<bool>("backupStays");
    QTest::newRow("with the backup made") << "backup"_ba << false;
    QTest::newRow("halfway over the old text") << "in-place"_ba << true;
}

void TestFileFaults::killedMidSaveKeepsTheOldTextInAFile() {
    QFETCH(QByteArray, moment);
    QFETCH(bool, backupStays);

    linkTwoNames();
    const ChildEnd end = interruptedSave(where_ + "/kept.cfg", {"KILL"_ba, moment});

    QVERIFY2(WIFSIGNALED(end.status), qPrintable(u"exit status %1"_s.arg(WEXITSTATUS(end.status))));
    QCOMPARE(WTERMSIG(end.status), SIGKILL);
    if (backupStays)
        QCOMPARE(readBytes(backupOfTheOldText()), kOldOfTwoNames);
    else
        bothNamesHoldTheOldText();
}

// Another program moves the file away while the new one is being written, or as it is about to
// take the file's name, and puts something else under its name: the save refuses rather than
// write to what it never opened, or replace it.
void TestFileFaults::refusesAFileSwappedDuringTheSave_data() {
    QTest::addColumn<bool>("twoNames"); // written in place; else replaced
    QTest::addColumn<QString>("swap");
    QTest::addColumn<bool>("atRename"); // else as the first write of the new file is done
    const QStringList swaps{u"a link to another file"_s, u"a named pipe"_s,
                            u"a link to /dev/zero"_s, u"another file"_s};
    for (const bool twoNames : {false, true}) {
        const char *const how = twoNames ? "two names" : "one name";
        for (const QString &swap : swaps)
            QTest::addRow("%s, %s", how, qPrintable(swap)) << twoNames << swap << false;
    }
    for (const QString &swap : swaps)
        QTest::addRow("one name, %s, at the rename", qPrintable(swap)) << false << swap << true;
}

void TestFileFaults::refusesAFileSwappedDuringTheSave() {
    QFETCH(bool, twoNames);
    QFETCH(QString, swap);
    QFETCH(bool, atRename);

    const QString kept = where_ + "/kept.cfg", moved = where_ + "/moved.cfg";
    const QString victim = where_ + "/victim.txt";
    writeBytes(victim, "another file's text\n");
    QStringList files{"kept.cfg", "moved.cfg", "victim.txt"};
    if (twoNames) {
        linkTwoNames();
        files << "other.cfg";
    } else {
        writeBytes(kept, kOldOfTwoNames);
    }
    dialog.choose(kept);
    files.sort();
    editor.SetText(kNewOfTwoNames);
    const QByteArray keptName = QFile::encodeName(kept);
    faults::Plan plan;
    if (atRename)
        plan.hookAtRename = true;
    else
        plan.hookAfter = 1; // the first write of the new file
    plan.hook = [&] {
        QVERIFY(QFile::rename(kept, moved));
        if (swap == u"a link to another file")
            QCOMPARE(::symlink("victim.txt", keptName.constData()), 0);
        else if (swap == u"a named pipe")
            QCOMPARE(::mkfifo(keptName.constData(), 0600), 0);
        else if (swap == u"a link to /dev/zero")
            QCOMPARE(::symlink("/dev/zero", keptName.constData()), 0);
        else
            QVERIFY(QFile::copy(victim, kept));
    };
    FileOutcome outcome;
    {
        const faults::Injection injection(where_.toStdString(), plan);
        outcome = SaveScriptFile(editor, services);
    }
    QCOMPARE(outcome, FileOutcome::Failed);
    QCOMPARE(prompts.errors.size(), 1);
    QVERIFY2(prompts.errors[0].contains(u"Could not save \u201c"_s + kept +
                                        u"\u201d: another file took its place while it was "
                                        u"being saved."_s),
             qPrintable(prompts.errors[0]));
    QCOMPARE(readBytes(moved), kOldOfTwoNames);
    if (twoNames)
        QCOMPARE(readBytes(where_ + "/other.cfg"), kOldOfTwoNames);
    QCOMPARE(readBytes(victim), QByteArray("another file's text\n"));
    if (swap == u"another file")
        QCOMPARE(readBytes(kept), QByteArray("another file's text\n"));
    QCOMPARE(QDir(where_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             files);
}

// A signal may interrupt any call, and a file system may read and write less than asked: the save
// tries again and follows up until all of it is done.
void TestFileFaults::savesThroughInterruptedAndShortCalls_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("unnamedFiles"); // else the file system makes none
    for (const bool unnamed : {true, false}) {
        const char *const where = unnamed ? "" : ", no unnamed files";
        QTest::addRow("a new file%s", where) << u"none"_s << unnamed;
        QTest::addRow("a file of one name, replaced%s", where) << u"one name"_s << unnamed;
        QTest::addRow("a file of two names, written in place%s", where)
            << u"two names"_s << unnamed;
    }
}

void TestFileFaults::savesThroughInterruptedAndShortCalls() {
    QFETCH(QString, target);
    QFETCH(bool, unnamedFiles);
    const QString kept = where_ + "/kept.cfg";
    QStringList files{"kept.cfg"};
    if (target == u"two names") {
        linkTwoNames();
        files << "other.cfg";
    } else if (target == u"one name") {
        writeBytes(kept, kOldOfTwoNames);
    }
    editor.SetText(script(20));
    QByteArray expected;
    for (int i = 0; i < 20; ++i)
        expected += design::kDefaultStepBytes;
    expected += "\r\n";
    faults::Plan plan;
    plan.chunk = 7;
    plan.readChunk = 5;
    plan.interruptEach = true;
    if (!unnamedFiles)
        plan.unnamedError = EOPNOTSUPP;
    dialog.choose(kept);
    {
        const faults::Injection injection(where_.toStdString(), plan);
        QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    }
    QCOMPARE(prompts.errors, QStringList());
    QCOMPARE(readBytes(kept), expected);
    if (target == u"two names")
        QCOMPARE(readBytes(where_ + "/other.cfg"), expected);
    QCOMPARE(QDir(where_).entryList(QDir::Files | QDir::Hidden | QDir::System), files);
}

// The backup of a file of several names is the one copy of its old text while the new one goes
// over it: it is on disk before that starts, so that a power cut cannot take both.
void TestFileFaults::syncsTheBackupBeforeWritingOverTheOldText() {
    linkTwoNames();
    editor.SetText(kNewOfTwoNames);
    dialog.choose(where_ + "/kept.cfg");
    std::vector<std::string> calls;
    {
        const faults::Injection injection(where_.toStdString(), {});
        QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
        calls = injection.calls();
    }
    // Every file written before the first write over the old text was synced after its last write.
    const auto overTheOld = std::find(calls.begin(), calls.end(), "write kept.cfg");
    QVERIFY(overTheOld != calls.end());
    std::set<std::string> unsynced;
    for (auto call = calls.begin(); call != overTheOld; ++call) {
        const std::string name = call->substr(call->find(' ') + 1);
        if (call->starts_with("write "))
            unsynced.insert(name);
        else
            unsynced.erase(name);
    }
    QCOMPARE(unsynced, std::set<std::string>());
}

// An extended attribute the new file cannot take makes the save fail with the reason: dropped, it
// would be lost without a word.
void TestFileFaults::refusesToDropAnAttribute() {
    const QString kept = where_ + "/kept.cfg";
    writeBytes(kept, kOldFile);
    if (::setxattr(QFile::encodeName(kept).constData(), "user.vexlume", "kept", 4, 0) != 0)
        QSKIP("the file system here has no extended attributes");
    editor.SetText(u"set name new");
    faults::Plan plan;
    plan.attributeError = ENOTSUP;
    const faults::Injection injection(where_.toStdString(), plan);
    saveFails(
        where_,
        u"its access list or extended attributes could not be kept (Operation not supported)"_s,
        {"kept.cfg"});
}

QStringList TestFileFaults::makeTarget(const QString &target) {
    const QString kept = where_ + "/kept.cfg";
    QFile::remove(kept);
    QFile::remove(where_ + "/other.cfg");
    if (target == u"none")
        return {};
    if (target == u"two names") {
        linkTwoNames();
        return {"kept.cfg", "other.cfg"};
    }
    writeBytes(kept, kOldOfTwoNames);
    return {"kept.cfg"};
}

QStringList TestFileFaults::callsOfASave(const QString &target, const QList<QByteArray> &options) {
    makeTarget(target);
    const ChildEnd listed = interruptedSave(
        where_ + "/kept.cfg", QList<QByteArray>{"-", "calls"} + options, STDOUT_FILENO);
    if (!WIFEXITED(listed.status) || WEXITSTATUS(listed.status) != 0)
        return {};
    return QString::fromUtf8(listed.errorOutput).split(u'\n', Qt::SkipEmptyParts);
}

// A list of attributes that cannot be read is not an empty list: saved without them, the file
// would lose its access list and attributes without a word. A file system that has none is saved.
void TestFileFaults::refusesWhenTheAttributesCannotBeRead_data() {
    QTest::addColumn<int>("listError");
    QTest::addColumn<QString>("reason"); // empty: saved
    QTest::newRow("I/O error") << EIO
                               << u"its access list or extended attributes could not be kept "
                                  u"(Input/output error)"_s;
    QTest::newRow("not supported") << ENOTSUP << QString();
}

void TestFileFaults::refusesWhenTheAttributesCannotBeRead() {
    QFETCH(int, listError);
    QFETCH(QString, reason);

    const QString kept = where_ + "/kept.cfg";
    writeBytes(kept, kOldFile);
    const QByteArray name = QFile::encodeName(kept);
    if (::setxattr(name.constData(), "user.tag", "kept", 4, 0) != 0)
        QSKIP("the file system here has no extended attributes");
    // An access list that lets one more user read it: owner rw, user 4242 r, group r, mask r,
    // others none.
    const unsigned char acl[] = {2,    0, 0, 0,                          // version
                                 1,    0, 6, 0, 0xff, 0xff, 0xff, 0xff,  // owner
                                 2,    0, 4, 0, 0x92, 0x10, 0,    0,     // user 4242
                                 4,    0, 4, 0, 0xff, 0xff, 0xff, 0xff,  // group
                                 0x10, 0, 4, 0, 0xff, 0xff, 0xff, 0xff,  // mask
                                 0x20, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}; // others
    const bool withAcl =
        ::setxattr(name.constData(), "system.posix_acl_access", acl, sizeof acl, 0) == 0;
    editor.SetText(u"set name new");
    faults::Plan plan;
    plan.listError = listError;
    {
        const faults::Injection injection(where_.toStdString(), plan);
        if (!reason.isEmpty()) {
            saveFails(where_, reason, {"kept.cfg"});
        } else {
            dialog.choose(kept);
            QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
            QCOMPARE(readBytes(kept), QByteArray("set name new\r\n"));
            return;
        }
    }
    char value[16] = {};
    QCOMPARE(::getxattr(name.constData(), "user.tag", value, sizeof value), 4);
    QCOMPARE(QByteArray(value), QByteArray("kept"));
    if (withAcl)
        QCOMPARE(::getxattr(name.constData(), "system.posix_acl_access", nullptr, 0),
                 ssize_t(sizeof acl));
}

// A signal that ends the program at any call of a save (as that call returns) leaves the old file
// or the new one, and nothing beside it; a file of two names holds one text under both.
void TestFileFaults::aSignalAtAnyCallLeavesNothingBeside_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("unnamedFiles"); // else the file system makes none
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("number");
    const std::pair<QByteArray, int> ending[] = {
        {"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};
    for (const auto &[signal, number] : ending)
        for (const bool unnamed : {true, false})
            for (const QString &target : {u"none"_s, u"one name"_s, u"two names"_s})
                QTest::addRow("SIG%s, %s%s", signal.constData(), qPrintable(target),
                              unnamed ? "" : ", no unnamed files")
                    << target << unnamed << signal << number;
}

void TestFileFaults::aSignalAtAnyCallLeavesNothingBeside() {
    QFETCH(QString, target);
    QFETCH(bool, unnamedFiles);
    QFETCH(QByteArray, signal);
    QFETCH(int, number);

    const QList<QByteArray> options =
        unnamedFiles ? QList<QByteArray>() : QList<QByteArray>{"no-unnamed"};
    const QStringList calls = callsOfASave(target, options);
    QVERIFY(calls.size() > 5);
    const QString kept = where_ + "/kept.cfg";
    const QByteArray newText = "set name new\r\n";
    for (int call = 1; call <= calls.size(); ++call) {
        const QStringList before = makeTarget(target);
        const QByteArray oldText = readBytes(kept);
        const ChildEnd end = interruptedSave(
            kept, QList<QByteArray>{signal, "at", QByteArray::number(call)} + options);
        const QString at = u"at call %1, %2"_s.arg(call).arg(calls[call - 1]);
        QVERIFY2(WIFSIGNALED(end.status) && WTERMSIG(end.status) == number,
                 qPrintable(at + u": ended with status %1"_s.arg(end.status)));
        const QByteArray text = readBytes(kept);
        QVERIFY2(text == oldText || text == newText, qPrintable(at + u": "_s + text));
        if (target == u"two names")
            QVERIFY2(readBytes(where_ + "/other.cfg") == text, qPrintable(at));
        const QStringList after = target == u"none" ? QStringList{"kept.cfg"} : before;
        const QStringList files = QDir(where_).entryList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
        QVERIFY2(files == (text == newText ? after : before),
                 qPrintable(at + u": "_s + files.join(u", ")));
    }
}

// kill -9 gives no chance to clean up: the old file or the new one is at the name, and a file is
// left beside it only from the moment the new one is named (made, where the file system makes no
// unnamed file) until the last name it took is given up; that file holds the new text or the old
// one, whole (or the part of the new one written so far, where it was made with a name).
void TestFileFaults::killedAtAnyCallLeavesAFileBesideOnlyWhileItTakesTheName_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("unnamedFiles");
    for (const bool unnamed : {true, false})
        for (const QString &target : {u"none"_s, u"one name"_s})
            QTest::addRow("%s%s", qPrintable(target), unnamed ? "" : ", no unnamed files")
                << target << unnamed;
}

void TestFileFaults::killedAtAnyCallLeavesAFileBesideOnlyWhileItTakesTheName() {
    QFETCH(QString, target);
    QFETCH(bool, unnamedFiles);

    const QList<QByteArray> options =
        unnamedFiles ? QList<QByteArray>() : QList<QByteArray>{"no-unnamed"};
    const QStringList calls = callsOfASave(target, options);
    QVERIFY(!calls.isEmpty());
    // The first call that names a file of the save's own, and the last that takes one away.
    const QRegularExpression own(u"^(\\w+) \\.vexlume-[a-z0-9]{8}$"_s);
    qsizetype named = -1, givenUp = -1;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const QRegularExpressionMatch match = own.match(calls[i]);
        if (!match.hasMatch())
            continue;
        if (named < 0)
            named = i;
        if (match.captured(1) == u"unlinkat" || match.captured(1).startsWith(u"renameat"))
            givenUp = i;
    }
    QVERIFY(named >= 0 && givenUp > named);
    QCOMPARE(calls[named].section(u' ', 0, 0), unnamedFiles ? u"linkat"_s : u"openat"_s);
    const QString kept = where_ + "/kept.cfg";
    const QByteArray newText = "set name new\r\n";
    for (qsizetype call = 0; call < calls.size(); ++call) {
        const QStringList before = makeTarget(target);
        const QByteArray oldText = readBytes(kept);
        const ChildEnd end = interruptedSave(
            kept, QList<QByteArray>{"KILL", "at", QByteArray::number(call + 1)} + options);
        const QString at = u"at call %1, %2"_s.arg(call + 1).arg(calls[call]);
        QVERIFY2(WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGKILL,
                 qPrintable(at + u": ended with status %1"_s.arg(end.status)));
        const QByteArray text = readBytes(kept);
        QVERIFY2(text == oldText || text == newText, qPrintable(at + u": "_s + text));
        QStringList beside = QDir(where_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot);
        beside.removeAll(u"kept.cfg"_s);
        if (call < named || call >= givenUp) {
            QVERIFY2(beside.isEmpty(), qPrintable(at + u": "_s + beside.join(u", ")));
            continue;
        }
        QVERIFY2(beside.size() <= 1, qPrintable(at + u": "_s + beside.join(u", ")));
        if (beside.isEmpty())
            continue;
        QVERIFY2(beside[0].startsWith(u".vexlume-"), qPrintable(at + u": "_s + beside[0]));
        const QByteArray left = readBytes(where_ + "/" + beside[0]);
        // Where no file is made without a name, the new one has its name while it is written.
        QVERIFY2(left == newText || (left == oldText && oldText != "<missing>") ||
                     (!unnamedFiles && newText.startsWith(left)),
                 qPrintable(at + u": "_s + left));
        QFile::remove(where_ + "/" + beside[0]);
    }
}

// No file had the name when the save began, and another program puts one there as the new file
// is about to take the name: that file stays, and the save is refused.
void TestFileFaults::refusesAFilePutWhereNoneWas() {
    const QString kept = where_ + "/kept.cfg";
    editor.SetText(kNewOfTwoNames);
    dialog.choose(kept);
    faults::Plan plan;
    plan.hookAtRename = true;
    plan.hook = [&] { writeBytes(kept, "another file's text\n"); };
    FileOutcome outcome;
    {
        const faults::Injection injection(where_.toStdString(), plan);
        outcome = SaveScriptFile(editor, services);
    }
    QCOMPARE(outcome, FileOutcome::Failed);
    QCOMPARE(prompts.errors.size(), 1);
    QVERIFY2(prompts.errors[0].contains(u"another file took its place while it was being saved"_s),
             qPrintable(prompts.errors[0]));
    QCOMPARE(readBytes(kept), QByteArray("another file's text\n"));
    QCOMPARE(QDir(where_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList{"kept.cfg"});
}

// A file system that can neither swap two names nor refuse to replace one still saves, by a
// plain rename.
void TestFileFaults::savesWhereTheFileSystemCannotSwap_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("error");
    for (const QString &target : {u"none"_s, u"one name"_s}) {
        QTest::addRow("%s, flags refused", qPrintable(target)) << target << EINVAL;
        QTest::addRow("%s, no such call", qPrintable(target)) << target << ENOSYS;
    }
}

void TestFileFaults::savesWhereTheFileSystemCannotSwap() {
    QFETCH(QString, target);
    QFETCH(int, error);

    makeTarget(target);
    editor.SetText(kNewOfTwoNames);
    dialog.choose(where_ + "/kept.cfg");
    faults::Plan plan;
    plan.renameFlagsError = error;
    {
        const faults::Injection injection(where_.toStdString(), plan);
        QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    }
    QCOMPARE(prompts.errors, QStringList());
    QCOMPARE(readBytes(where_ + "/kept.cfg"), QByteArray("set name new\r\n"));
    QCOMPARE(QDir(where_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList{"kept.cfg"});
}

// The new text is in the file, but a copy of the old one could not be removed, or the folder not
// synced: the window warns and counts the script saved; the command line tells it and fails, as a
// caller that reads only the status must know. A folder the file system cannot sync at all is no
// fault.
void TestFileFaults::tellsWhatASaveLeftUndone_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("removeError");
    QTest::addColumn<int>("folderSyncError");
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<QString>("told"); // the %1 in it: the file left beside; empty: nothing
    const QString left = u"Saved \u201c%2\u201d, but the copy of its old text beside it, "
                         u"\u201c%1\u201d, could not be removed: Input/output error."_s;
    const QString unsynced = u"Saved \u201c%2\u201d, but its folder could not be synced to disk: "
                             u"Input/output error."_s;
    for (const bool commandLine : {false, true}) {
        const char *const where = commandLine ? ", --create --output" : "";
        QTest::addRow("two names, the backup not removed%s", where)
            << u"two names"_s << EIO << 0 << commandLine << left;
        QTest::addRow("one name, the old file not removed%s", where)
            << u"one name"_s << EIO << 0 << commandLine << left;
        QTest::addRow("the folder not synced%s", where)
            << u"one name"_s << 0 << EIO << commandLine << unsynced;
        QTest::addRow("a new file, the folder not synced%s", where)
            << u"none"_s << 0 << EIO << commandLine << unsynced;
        QTest::addRow("a folder that cannot be synced%s", where)
            << u"one name"_s << 0 << EINVAL << commandLine << QString();
    }
}

void TestFileFaults::tellsWhatASaveLeftUndone() {
    QFETCH(QString, target);
    QFETCH(int, removeError);
    QFETCH(int, folderSyncError);
    QFETCH(bool, commandLine);
    QFETCH(QString, told);

    const QStringList before = makeTarget(target);
    const QString kept = where_ + "/kept.cfg";
    const QByteArray oldText = readBytes(kept);
    faults::Plan plan;
    plan.removeError = removeError;
    plan.folderSyncError = folderSyncError;
    QString message;
    {
        const faults::Injection injection(where_.toStdString(), plan);
        if (commandLine) {
            const CommandResult result = createScriptFile(
                ScriptOptions{u"", u"new", u"1", u"1"}, std::nullopt, kept.toStdU16String(), files);
            QCOMPARE(result.status,
                     told.isEmpty() ? CommandResult::Success : CommandResult::WriteFailed);
            message = QString::fromStdU16String(result.message);
        } else {
            editor.SetText(kNewOfTwoNames);
            dialog.choose(kept);
            QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
            QCOMPARE(prompts.errors, QStringList());
            QVERIFY(prompts.warnings.size() <= 1);
            message = prompts.warnings.value(0);
        }
    }
    const QByteArray newText =
        commandLine ? QByteArray("set name new\r\nwait 1\r\n\r\n") : QByteArray("set name new\r\n");
    QCOMPARE(readBytes(kept), newText);
    if (target == u"two names")
        QCOMPARE(readBytes(where_ + "/other.cfg"), newText);
    QStringList beside = QDir(where_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                QDir::NoDotAndDotDot);
    for (const QString &file : {u"kept.cfg"_s, u"other.cfg"_s})
        beside.removeAll(file);
    if (told.isEmpty()) {
        QCOMPARE(message, QString());
        QCOMPARE(beside, QStringList());
        return;
    }
    if (removeError != 0) {
        QCOMPARE(beside.size(), 1);
        QCOMPARE(readBytes(where_ + "/" + beside[0]), oldText);
        told = told.arg(where_ + "/" + beside[0]);
    } else {
        QCOMPARE(beside, QStringList());
    }
    told = told.arg(kept);
    QVERIFY2(message.startsWith(told), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestFileFaults)
#include "test_file_faults.moc"
