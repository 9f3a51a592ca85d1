// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Save As when the disk fails under it: whatever fails, and wherever, the old file stays byte for
// byte as it was, no temporary file is left, and the message names the file and the system's
// reason.
#include "tests/design.h"
#include "tests/fault_injection.h"
#include "tests/file_fixture.h"

#include <QDir>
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

private:
    void saveFails(const QString &folder, const QString &reason, const QStringList &files);
    // kept.cfg and other.cfg, two names of one file holding kOldOfTwoNames.
    void linkTwoNames();
    // kept.cfg and other.cfg hold kOldOfTwoNames, with no file beside them.
    void bothNamesHoldTheOldText();
    // The one file beside kept.cfg and other.cfg.
    QString backupOfTheOldText() const;
    // Runs interrupted_save over file with these arguments after its name.
    ChildEnd interruptedSave(const QString &file, const QList<QByteArray> &arguments);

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

ChildEnd TestFileFaults::interruptedSave(const QString &file, const QList<QByteArray> &arguments) {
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
        ::dup2(errorPipe[1], STDERR_FILENO);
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
    QTest::newRow("SIGTERM") << "TERM"_ba << SIGTERM << false;
    QTest::newRow("SIGINT") << "INT"_ba << SIGINT << false;
    QTest::newRow("SIGHUP") << "HUP"_ba << SIGHUP << false;
    QTest::newRow("SIGTERM, and the old text cannot be put back") << "TERM"_ba << SIGTERM << true;
}

void TestFileFaults::aSignalDuringTheInPlaceWritePutsTheOldTextBack() {
    QFETCH(QByteArray, signal);
    QFETCH(int, number);
    QFETCH(bool, diskFails);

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
                           u"/kept.cfg\u201d: the program was "
                           u"ended by SIGTERM."_s) &&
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

// Another program moves the file away while the new one is being written, and puts something else
// under its name: the save refuses rather than write to what it never opened.
void TestFileFaults::refusesAFileSwappedDuringTheSave_data() {
    QTest::addColumn<bool>("twoNames"); // written in place; else replaced
    QTest::addColumn<QString>("swap");
    for (const bool twoNames : {false, true}) {
        const char *const how = twoNames ? "two names" : "one name";
        for (const QString &swap : {u"a link to another file"_s, u"a named pipe"_s,
                                    u"a link to /dev/zero"_s, u"another file"_s})
            QTest::addRow("%s, %s", how, qPrintable(swap)) << twoNames << swap;
    }
}

void TestFileFaults::refusesAFileSwappedDuringTheSave() {
    QFETCH(bool, twoNames);
    QFETCH(QString, swap);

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

QTEST_GUILESS_MAIN(TestFileFaults)
#include "test_file_faults.moc"
