// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/line_reader.h"
#include "tests/file_fixture.h"
#include "tests/test_locale.h"

#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// As it is: QString::fromStdU16String would drop a leading byte-order mark.
QString qt(const std::u16string &text) {
    // char16_t and QChar are both single UTF-16 code units, so this reads the string unit for unit
    // and the size counts units. U+1F600 gives a QString of length 2, and a lone surrogate such as
    // 0xD800 stays as it is.
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

// A socket file, bound for as long as it lives.
class Socket {
public:
    // The socket is created unbound. Binding it to the path is what makes the socket file appear
    // in the folder, which the tests then offer to Open and Save As.
    explicit Socket(const QString &path)
        : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        // The address is zeroed first, so sun_path already ends in NUL bytes after whatever name
        // is copied in.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // If socket() failed, or the encoded path leaves no room for a terminating NUL in
        // sun_path, nothing is bound and bound() stays false. Callers check bound() before relying
        // on the file.
        if (fd_ < 0 || std::size_t(name.size()) >= sizeof address.sun_path)
            return;
        // Only the name's bytes are copied; the NUL comes from the zeroing above, which the size
        // check guarantees still follows them.
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        // Passing the whole structure's size works here because the path inside it is
        // NUL-terminated.
        bound_ = ::bind(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    // Closing the descriptor ends the binding. The socket file itself is left in the folder, which
    // is removed with the rest of the test's files.
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Whether the socket file exists at the path given to the constructor.
    bool bound() const { return bound_; }

private:
    // Negative when socket() failed; the destructor then has nothing to close.
    int fd_;
    bool bound_ = false;
};

// Should a reader ever block on the named pipe, this opens its other end after a while, so that
// the test goes on and fails instead of hanging.
class PipeUnblocker {
public:
    // The thread starts here, in the initializer, and runs until it is told to stop or has opened
    // the pipe once. It can start before the body because released_ is declared above thread_ and
    // so is already initialized.
    explicit PipeUnblocker(const QString &pipe)
        : thread_([this, name = QFile::encodeName(pipe)](std::stop_token stop) {
            // Two seconds is the grace period an open of the pipe gets before it counts as stuck.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            // The loop also ends once released_ is set, so the pipe is opened at most once.
            while (!stop.stop_requested() && !released_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                // Before the deadline the thread only sleeps and checks again every 10 ms.
                if (std::chrono::steady_clock::now() < deadline)
                    continue;
                // Opening the writing end without blocking works only while a reader waits.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                // For a FIFO, a non-blocking open for writing fails while no one has it open for
                // reading, so success means a reader was waiting. That open also lets the waiting
                // reader go on.
                if (fd >= 0) {
                    ::close(fd);
                    // Ends the loop and is what released() reports afterwards.
                    released_ = true;
                }
            }
        }) {}
    // Whether a reader was stuck on the pipe.
    bool released() const { return released_; }

private:
    // Atomic because the worker thread writes it while the test thread reads it through
    // released().
    std::atomic<bool> released_ = false;
    // Declared last so that it is destroyed first: the jthread destructor requests a stop and
    // joins, and only then is released_ destroyed.
    std::jthread thread_;
};

} // namespace

// QtTest runs each private slot as one test. A slot with a matching _data slot runs once per row
// that slot adds. The fixture supplies the editor, dialog, prompts, services and the folder
// helpers used below.
class TestScriptFiles : public QObject, private FileFixture {
    Q_OBJECT

private slots:
    // QtTest calls init() before every test function and before every data row, so each case
    // starts from reset().
    void init();

    void readsLines_data();
    void readsLines();
    void opensIntoTheEditor_data();
    void opensIntoTheEditor();
    void aUtf8EditorTakesASavedScriptAsItsBytes_data();
    void aUtf8EditorTakesASavedScriptAsItsBytes();
    void savesTheScriptPlusOneLineEnd_data();
    void savesTheScriptPlusOneLineEnd();
    void savesFromTheEditorInPieces_data();
    void savesFromTheEditorInPieces();
    void eachSaveAndOpenAddsOneEmptyLine();
    void dialogKeepsTheLastPath();
    void cancelledOpenChangesNothing();
    void reportsAFileThatCannotBeOpened_data();
    void reportsAFileThatCannotBeOpened();
    void opensAFileAtTheLimit();
    void opensAFileThatReportsNoSize();
    void asksBeforeAddingBytesThatAreNotText_data();
    void asksBeforeAddingBytesThatAreNotText();
    void namesTheLocaleEncoding_data();
    void namesTheLocaleEncoding();
    void opensAndSavesInTheLocaleEncoding();
    void readsBytesThatLookLikeUtf8InTheLocaleEncoding();
    void reportsASaveThatFails_data();
    void reportsASaveThatFails();
    void wordsTheReasonOfAFailedSave_data();
    void wordsTheReasonOfAFailedSave();
    void keepsTheOldFileWhenReplacingItFails();
    void asksBeforeLosingCharactersOnSave();
    void longOpenTellsItsProgressAndCancels_data();
    void longOpenTellsItsProgressAndCancels();
    void longSaveTellsItsProgressAndCancels_data();
    void longSaveTellsItsProgressAndCancels();
    void saveRefusesWhatIsNotAFile_data();
    void saveKeepsWhatTheOwnerSetUp_data();
    void saveKeepsWhatTheOwnerSetUp();
    void aFolderThatTakesNoFileIsNamed();
    void opensNoMoreThanTheScriptHolds_data();
    void opensNoMoreThanTheScriptHolds();
    void namesTheBackupThatKeepsTheOldText_data();
    void namesTheBackupThatKeepsTheOldText();
    void savesOverAFileOfTheLongestName();
    void savesThroughALink_data();
    void savesThroughALink();
    void anInterruptedSaveLeavesNoFile_data();
    void anInterruptedSaveLeavesNoFile();
    void saveRefusesWhatIsNotAFile();

private:
    // Returns nullopt when the named locale is not installed. Each caller then returns at once,
    // which QtTest counts as a pass.
    std::optional<QtTextFiles> filesInLocale(const QString &name);
};

void TestScriptFiles::init() {
    reset();
}

// The file routines as they are made under the locale, which is restored at once: they take its
// encoding when they are made.
std::optional<QtTextFiles> TestScriptFiles::filesInLocale(const QString &name) {
    // The locale stays set for as long as this object lives, that is, until this function returns.
    const TestLocale locale(name.toUtf8().constData());
    if (!locale.loaded())
        return std::nullopt;
    // The QtTextFiles is built in place while the locale is still set. The TestLocale is destroyed
    // only after the return value is made, so the new object sees the requested locale.
    return std::optional<QtTextFiles>(std::in_place);
}

// Each row gives the text, the lines LineReader yields, and what linesOf makes of it. CR LF and a
// lone CR end a line; a lone LF is an ordinary character.
void TestScriptFiles::readsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("linesEnded"); // each line followed by a line end
    // Empty text yields no lines at all, and linesOf adds nothing to it.
    QTest::newRow("empty") << u""_s << QStringList{} << u""_s;
    // A last line without an end is still a line, and linesOf gives it its CR LF.
    QTest::newRow("no line end") << u"a"_s << QStringList{"a"} << u"a\r\n"_s;
    QTest::newRow("CR LF") << u"a\r\nb\r\n"_s << QStringList{"a", "b"} << u"a\r\nb\r\n"_s;
    QTest::newRow("lone CR") << u"a\rb"_s << QStringList{"a", "b"} << u"a\r\nb\r\n"_s;
    QTest::newRow("lone LF is a character")
        << u"a\nb\n"_s << QStringList{"a\nb\n"} << u"a\nb\n\r\n"_s;
    // In "a\n\rb" the LF stays in the first line "a\n", and the CR after it ends that line. So
    // linesOf gives "a\n", CR LF, "b", CR LF.
    QTest::newRow("LF CR") << u"a\n\rb"_s << QStringList{"a\n", "b"} << u"a\n\r\nb\r\n"_s;
    // CR LF, then a lone CR, then CR LF: three ends with nothing between them make three empty
    // lines.
    QTest::newRow("empty lines") << u"\r\n\r\r\n"_s << QStringList{"", "", ""} << u"\r\n\r\n\r\n"_s;
}

void TestScriptFiles::readsLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QString, linesEnded);
    // Kept in a named variable so that the text the reader works on outlives the loop below.
    const std::u16string source = text.toStdU16String();
    LineReader reader(source);
    QStringList read;
    // On empty text atEnd() is true at once, so read stays empty, as the "empty" row expects.
    while (!reader.atEnd())
        read << qt(std::u16string(reader.readLine()));
    QCOMPARE(read, lines);
    // linesOf puts exactly one CR LF after every line, so it also checks the lone-CR and LF rows
    // above.
    QCOMPARE(qt(linesOf(source)), linesEnded);
}

// The open appends the file's lines, each ended by CR LF, after whatever the editor already holds.
void TestScriptFiles::opensIntoTheEditor_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // An empty file adds nothing, so the text and the selection set in the test stay as they were.
    QTest::newRow("empty file") << QByteArray() << u"kept"_s << u"kept"_s;
    // The LF is kept inside the line, and only the end of the file gets a CR LF.
    QTest::newRow("lone line feed") << QByteArray("one\ntwo") << u""_s << u"one\ntwo\r\n"_s;
    QTest::newRow("CR LF, last line without end")
        << QByteArray("a\r\nb") << u""_s << u"a\r\nb\r\n"_s;
    QTest::newRow("CR LF throughout") << QByteArray("a\r\nb\r\n") << u""_s << u"a\r\nb\r\n"_s;
    QTest::newRow("lone carriage return") << QByteArray("a\rb\r") << u""_s << u"a\r\nb\r\n"_s;
    QTest::newRow("lone carriage return, CR LF at the end")
        << QByteArray("a\rb\r\n") << u""_s << u"a\r\nb\r\n"_s;
    // No line end is put before the appended text: "set name x" runs straight into "wait 5".
    QTest::newRow("after text without a line end")
        << QByteArray("wait 5\r\n") << u"set name x"_s << u"set name xwait 5\r\n"_s;
    QTest::newRow("after a script") << QByteArray("b\r\n") << u"a\r\n"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("bytes above 127")
        << QByteArray("set name \xc3\xa9\r\n") << u""_s << u"set name \u00e9\r\n"_s;
    // A leading byte-order mark is a character of the text, kept as it is.
    QTest::newRow("byte-order mark is kept")
        << QByteArray("\xef\xbb\xbfwait 1") << u""_s << QChar(0xFEFF) + u"wait 1\r\n"_s;
    // 1,048,576 bytes on one line, with CR LF added after it.
    QTest::newRow("very long line")
        << QByteArray(1 << 20, 'x') << u""_s << QString(1 << 20, 'x') + "\r\n";
    // The file's 2^20th byte is inside the character, where a step of appending would end.
    QTest::newRow("a character across the end of a step")
        << QByteArray((1 << 20) - 1, 'x') + "\xf0\x9f\x98\x80\r\n"
        << u""_s << QString((1 << 20) - 1, 'x') + u"\U0001F600\r\n"_s;
}

void TestScriptFiles::opensIntoTheEditor() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, before);
    QFETCH(QString, after);

    writeBytes(path("in.cfg"), bytes);
    editor.SetText(before.toStdU16String());
    // Set before the open so that the check below can see whether the open moved it.
    editor.SetSelStart(2);
    dialog.choose(path("in.cfg"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);
    QCOMPARE(qt(editor.Text()), after);
    // Any non-empty file leaves the selection at 0. The empty-file row keeps it, and min(2, 4) = 2
    // for "kept".
    QCOMPARE(editor.SelStart(), bytes.isEmpty() ? std::min<std::size_t>(2, before.size()) : 0);
    QVERIFY(prompts.errors.isEmpty() && prompts.warnings.isEmpty());
    // Showing busy again after it ended would count twice, so it must have been shown exactly
    // once.
    QCOMPARE(prompts.busyTimes, 1); // while the file was read and appended
    QVERIFY(!prompts.busy);
}

// A file whose UTF-8 already is its lines (every saved script is) goes into an editor keeping
// UTF-8 as its bytes, with no UTF-16 made of it; a file whose lines must be mended is decoded.
void TestScriptFiles::aUtf8EditorTakesASavedScriptAsItsBytes_data() {
    // bytesTaken is how many UTF-8 bytes the buffer took without decoding them. It is 0 wherever
    // the text went in as UTF-16.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("keepsUtf8");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("bytesTaken");
    // 9 bytes for "set name ", 2 for é, 4 for the emoji, 2 for CR LF, then 9 for "wait 10\r\n": 26
    // in all. That is the number the first row expects.
    const QByteArray saved("set name \xc3\xa9\xf0\x9f\x98\x80\r\nwait 10\r\n");
    const QString text = u"set name \u00e9\U0001F600\r\nwait 10\r\n"_s;
    QTest::newRow("saved script, UTF-8 editor") << saved << true << text << 26;
    QTest::newRow("saved script, UTF-16 editor") << saved << false << text << 0;
    // A lone CR has to become CR LF, so the bytes are not already the script's lines and are
    // decoded. No UTF-8 bytes are taken.
    QTest::newRow("lone carriage return, UTF-8 editor")
        << QByteArray("a\rb\xc3\xa9\r\n") << true << u"a\r\nb\u00e9\r\n"_s << 0;
    // Likewise, a last line missing its end needs one added, so the file is decoded rather than
    // taken as bytes.
    QTest::newRow("no last line end, UTF-8 editor")
        << QByteArray("a\r\nb") << true << u"a\r\nb\r\n"_s << 0;
}

void TestScriptFiles::aUtf8EditorTakesASavedScriptAsItsBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, keepsUtf8);
    QFETCH(QString, after);
    QFETCH(int, bytesTaken);
    // The UTF-8 locale makes the files decode as UTF-8, which the byte counts above depend on.
    std::optional<QtTextFiles> files = filesInLocale(u"C.UTF-8"_s);
    if (!files)
        return;
    writeBytes(path("in.cfg"), bytes);
    // Starts empty, so the text after the open is exactly what the file adds.
    CountingBuffer target(u"", ScriptBuffer::kStepUnits, keepsUtf8);
    dialog.choose(path("in.cfg"));
    // The services are built here from the locale-made files, so they replace the fixture's own
    // services for this call.
    QCOMPARE(OpenScriptFile(target, {dialog, *files, prompts}), FileOutcome::Done);
    QCOMPARE(qt(target.Text()), after);
    QCOMPARE(target.utf8BytesTaken, std::size_t(bytesTaken));
}

void TestScriptFiles::savesTheScriptPlusOneLineEnd_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Exactly one more CR LF is written than the text holds: a script ending in CR LF is saved
    // ending in two.
    QTest::newRow("one line") << u"set name a\r\n"_s << QByteArray("set name a\r\n\r\n");
    // Even an empty script is written as one CR LF.
    QTest::newRow("empty") << u""_s << QByteArray("\r\n");
    // A lone LF is not a line end, so it is written as it is, and the extra CR LF follows.
    QTest::newRow("lone line feed kept") << u"a\nb"_s << QByteArray("a\nb\r\n");
    // é is written as its two UTF-8 bytes, C3 A9.
    QTest::newRow("non-ASCII") << u"\u00e9"_s << QByteArray("\xc3\xa9\r\n");
}

void TestScriptFiles::savesTheScriptPlusOneLineEnd() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    editor.SetText(text.toStdU16String());
    editor.SetSelStart(1);
    dialog.choose(path("out.cfg"));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    QCOMPARE(readBytes(path("out.cfg")), bytes);
    // Saving leaves the editor's text and selection as they were.
    QCOMPARE(qt(editor.Text()), text);
    // The start set above is 1, but an empty text can hold no start past 0, so min(1, 0) = 0 for
    // that row.
    QCOMPARE(editor.SelStart(), std::min<std::size_t>(1, text.size()));
    // Each of the two phases sets busy once, and busy must be off again at the end.
    QCOMPARE(prompts.busyTimes, 2); // while it was written, and while it was synced and replaced
    QVERIFY(!prompts.busy);
}

// The script is written as the editor hands it out, a piece at a time, never read whole; as UTF-8
// pieces where the editor keeps UTF-8, which a UTF-8 file takes as they are.
void TestScriptFiles::savesFromTheEditorInPieces_data() {
    QTest::addColumn<bool>("keepsUtf8");
    QTest::newRow("UTF-16 pieces") << false;
    QTest::newRow("UTF-8 pieces") << true;
}

void TestScriptFiles::savesFromTheEditorInPieces() {
    QFETCH(bool, keepsUtf8);
    // Pieces of 3 units at a time. In both rows the file must come out the same, as UTF-8 with one
    // CR LF added.
    CountingBuffer pieces(u"set name \u00e9\U0001F600a\r\nwait 10\r\n", 3, keepsUtf8);
    dialog.choose(path("pieces.cfg"));
    QCOMPARE(SaveScriptFile(pieces, services), FileOutcome::Done);
    // A count above zero would mean the save asked for the whole text at once instead of piece by
    // piece.
    QCOMPARE(pieces.reads, 0);
    QCOMPARE(readBytes(path("pieces.cfg")), QByteArray("set name \xc3\xa9\xf0\x9f\x98\x80"
                                                       "a\r\nwait 10\r\n\r\n"));
}

void TestScriptFiles::eachSaveAndOpenAddsOneEmptyLine() {
    // Saved, this becomes the file "set name a\r\nwait 10\r\n\r\n". Opening it again therefore
    // brings back one empty line more.
    editor.SetText(u"set name a\r\nwait 10\r\n");
    dialog.choose(path("round.cfg"));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    editor.SetText({});
    dialog.choose(path("round.cfg"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);
    // The editor was emptied before the open, so this is the file's content with no text before
    // it.
    QCOMPARE(editor.Text(), u"set name a\r\nwait 10\r\n\r\n");
}

void TestScriptFiles::dialogKeepsTheLastPath() {
    writeBytes(path("a.txt"), "x\r\n");
    dialog.choose(path("a.txt"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);
    // The next dialog is answered with Cancel, so the save below writes nothing.
    dialog.cancel();
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Cancelled);
    dialog.choose(path("a.txt"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);

    // Three dialogs were shown: the open, the cancelled save and the second open.
    QCOMPARE(dialog.shown.size(), std::size_t{3});
    const auto &open = dialog.shown[0];
    QCOMPARE(open.title, u"Open File");
    QCOMPARE(open.filter, u".txt|*.txt|.cfg|*.cfg");
    // The first Open dialog offers no file name.
    QVERIFY(open.fileName.empty());
    const auto &save = dialog.shown[1];
    QCOMPARE(save.title, u"Save");
    QCOMPARE(save.filter, u"*.cfg");
    // The Save dialog offers the path of the file opened before it.
    QCOMPARE(qt(save.fileName), path("a.txt"));
    // The Open after the cancelled save again offers no file name.
    QVERIFY(dialog.shown[2].fileName.empty());
    // The cancelled save left the opened file as it was.
    QCOMPARE(readBytes(path("a.txt")), QByteArray("x\r\n"));
}

void TestScriptFiles::cancelledOpenChangesNothing() {
    editor.SetText(u"mine");
    editor.SetSelStart(2);
    dialog.cancel();
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Cancelled);
    QCOMPARE(editor.Text(), u"mine");
    QCOMPARE(editor.SelStart(), std::size_t{2});
    QVERIFY(prompts.errors.isEmpty());
}

void TestScriptFiles::reportsAFileThatCannotBeOpened_data() {
    // A name starting with '/' is used as it is; any other name is joined to the test's folder by
    // path().
    QTest::addColumn<QString>("name"); // in the test's folder, or a path of its own
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << u"missing.cfg"_s << u"No such file or directory"_s;
    QTest::newRow("a folder") << u"folder"_s << u"it is a folder, not a file"_s;
    // 32 MB here is 33,554,432 bytes, so 33,554,433 bytes is one byte too many.
    QTest::newRow("one byte over 32 MB") << u"over.cfg"_s << u"larger than 32 MB"_s;
    QTest::newRow("300 MB") << u"huge.cfg"_s << u"larger than 32 MB"_s;
    // /dev/zero never ends, so its size cannot be found by reading it.
    QTest::newRow("endless device") << u"/dev/zero"_s << u"it is a device, not a file"_s;
    QTest::newRow("random device") << u"/dev/urandom"_s << u"it is a device, not a file"_s;
    // The pipe has no writer, so a plain open of it for reading would wait forever.
    QTest::newRow("pipe nothing writes to") << u"pipe"_s << u"it is a named pipe, not a file"_s;
    QTest::newRow("socket") << u"socket"_s << u"it is a socket, not a file"_s;
}

void TestScriptFiles::reportsAFileThatCannotBeOpened() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Every row sets up every kind of entry, whichever one that row then chooses.
    QVERIFY(QDir(folder->path()).mkdir("folder"));
    writeSparse(path("over.cfg"), 33554433);
    // 300 << 20 is 314,572,800 bytes.
    writeSparse(path("huge.cfg"), qint64(300) << 20);
    // mkfifo returns 0 once the named pipe exists.
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    const Socket socket(path("socket"));
    QVERIFY(socket.bound());
    // So that a reader stuck on the pipe fails the test instead of hanging it.
    const PipeUnblocker unblocker(path("pipe"));

    // The absolute /dev paths are used as given; the others are made inside the test's folder.
    const QString chosen = name.startsWith('/') ? name : path(name);
    editor.SetText(u"mine");
    dialog.choose(chosen);
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Failed);
    // The failed open left the editor's text as it was.
    QCOMPARE(editor.Text(), u"mine");
    QCOMPARE(prompts.errors.size(), 1);
    // The one error names both the chosen path and the row's reason.
    QVERIFY2(prompts.errors[0].contains(chosen) && prompts.errors[0].contains(reason),
             qPrintable(prompts.errors[0]));
    // False means no open of the pipe was still waiting after two seconds.
    QVERIFY(!unblocker.released());
}

void TestScriptFiles::opensAFileAtTheLimit() {
    writeSparse(path("limit.cfg"), 33554432); // 32 MB of NUL characters, which are text too
    dialog.choose(path("limit.cfg"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);
    // 33,554,432 characters with no line end among them make one line, and the open adds CR LF
    // after it: 33,554,434.
    QCOMPARE(editor.length(), std::size_t{33554434});
    QVERIFY(prompts.errors.isEmpty() && prompts.warnings.isEmpty());
}

// Files under /proc report a size of 0 and still hold text.
void TestScriptFiles::opensAFileThatReportsNoSize() {
    // Read as the file dialog's choice, like any other file.
    dialog.choose("/proc/self/status");
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);
    const QString text = qt(editor.Text());
    // The file's lines end in lone LFs, which stay characters. The only CR LF is the one added
    // after the last line, which gives the "\n\r\n" ending.
    QVERIFY2(text.startsWith("Name:\t") && text.contains("\nPid:\t") && text.endsWith("\n\r\n"),
             qPrintable(text.left(200)));
    QVERIFY(prompts.errors.isEmpty() && prompts.warnings.isEmpty());
}

void TestScriptFiles::asksBeforeAddingBytesThatAreNotText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("add");
    // E9 is never valid UTF-8, so each of the two becomes U+FFFD. C3 starts a two-byte sequence
    // that the file ends before finishing, which gives one U+FFFD.
    const QByteArray latin1("set name \xe9t\xe9\r\n"), truncated("wait 1\xc3");
    // Built with an explicit length because it begins with a NUL byte.
    const QByteArray binary("\x00\x01\xff\r\x7f", 5);
    // The C locale is read as UTF-8 too (see namesTheLocaleEncoding), so every row expects the
    // same text and the same question.
    for (const QString &locale : {u"C.UTF-8"_s, u"C"_s}) {
        for (const bool add : {false, true}) {
            const char *answer = add ? "Yes" : "Cancel";
            QTest::addRow("%s, Latin-1, %s", qPrintable(locale), answer)
                << locale << latin1 << u"set name \uFFFDt\uFFFD\r\n"_s << add;
            QTest::addRow("%s, truncated last character, %s", qPrintable(locale), answer)
                << locale << truncated << u"wait 1\uFFFD\r\n"_s << add;
            QTest::addRow("%s, binary, %s", qPrintable(locale), answer)
                << locale << binary << QString::fromUtf16(u"\u0000\u0001\uFFFD\r\n\u007f\r\n", 8)
                << add;
        }
    }
}

// Bytes that are not text would be lost for good once the script is saved back, so the user is
// asked before anything is added; Cancel adds nothing.
void TestScriptFiles::asksBeforeAddingBytesThatAreNotText() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, read);
    QFETCH(bool, add);
    // In a locale that is not installed, the row ends here and passes.
    std::optional<QtTextFiles> files = filesInLocale(locale);
    if (!files)
        return;
    const FileServices inLocale{dialog, *files, prompts};
    writeBytes(path("odd.cfg"), bytes);
    editor.SetText(u"wait 5\r\n");
    // This is the answer given to the question about the replaced characters: true stands for Yes
    // and false for Cancel.
    prompts.goOn = add;
    dialog.choose(path("odd.cfg"));
    QCOMPARE(OpenScriptFile(editor, inLocale), add ? FileOutcome::Done : FileOutcome::Cancelled);
    // The question is asked exactly once, whatever the answer, and names the file and the
    // encoding.
    QCOMPARE(prompts.questions,
             QStringList{u"Some characters of \u201c"_s + path("odd.cfg") +
                         u"\u201d were not valid text in the system's encoding (UTF-8): "
                         u"replaced, they cannot be saved back as they were.\n\nAdd it with "
                         u"those characters replaced by \u201c\uFFFD\u201d?"_s});
    // With Cancel the editor keeps only "wait 5\r\n"; with Yes it gets the replaced text after it.
    QCOMPARE(qt(editor.Text()), u"wait 5\r\n"_s + (add ? read : QString()));
    QVERIFY(prompts.errors.isEmpty() && prompts.warnings.isEmpty());
    // Opening never writes, so the odd bytes on disk stay as they were either way.
    QCOMPARE(readBytes(path("odd.cfg")), bytes);
}

void TestScriptFiles::namesTheLocaleEncoding_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("UTF-8") << u"C.UTF-8"_s << u"UTF-8"_s;
    QTest::newRow("German, UTF-8") << u"de_DE.UTF-8"_s << u"UTF-8"_s;
    QTest::newRow("German, Latin-1") << u"de_DE.ISO-8859-1"_s << u"ISO-8859-1"_s;
    // A plain ASCII locale is named as UTF-8, the encoding its files are then read with.
    QTest::newRow("plain ASCII is read as UTF-8") << u"C"_s << u"UTF-8"_s;
}

void TestScriptFiles::namesTheLocaleEncoding() {
    QFETCH(QString, locale);
    QFETCH(QString, encoding);
    const std::optional<QtTextFiles> files = filesInLocale(locale);
    if (!files)
        return;
    // The name is the one that messages show in parentheses, such as "(ISO-8859-1)".
    QCOMPARE(qt(files->encodingName()), encoding);
}

// Under a Latin-1 locale, a Latin-1 file opens without a warning and saves back as it was, and a
// character Latin-1 lacks is named as such before it is lost.
void TestScriptFiles::opensAndSavesInTheLocaleEncoding() {
    std::optional<QtTextFiles> files = filesInLocale("de_DE.ISO-8859-1");
    if (!files)
        return;
    const FileServices latin1{dialog, *files, prompts};
    // E9 and FF are é and ÿ in ISO-8859-1. Read under UTF-8, both bytes would be invalid.
    const QByteArray bytes = "set name \xe9t\xe9 \xff\r\nwait 10\r\n";
    writeBytes(path("latin1.cfg"), bytes);
    dialog.choose(path("latin1.cfg"));
    QCOMPARE(OpenScriptFile(editor, latin1), FileOutcome::Done);
    QCOMPARE(editor.Text(), u"set name \u00e9t\u00e9 \u00ff\r\nwait 10\r\n");
    QVERIFY(prompts.warnings.isEmpty() && prompts.questions.isEmpty());

    dialog.choose(path("saved.cfg"));
    QCOMPARE(SaveScriptFile(editor, latin1), FileOutcome::Done);
    // Saved back, the same bytes come out, plus the one CR LF every save adds.
    QCOMPARE(readBytes(path("saved.cfg")), bytes + "\r\n");

    // U+20AC has no byte in ISO-8859-1, so saving this asks first.
    editor.SetText(u"set name \u20ac");
    dialog.choose(path("saved.cfg"));
    // The question is answered no here, so the save is cancelled before writing.
    QCOMPARE(SaveScriptFile(editor, latin1), FileOutcome::Cancelled);
    // The open earlier asked nothing, so this one question is the save's.
    QCOMPARE(prompts.questions.size(), 1);
    QVERIFY2(prompts.questions[0].contains("(ISO-8859-1)"), qPrintable(prompts.questions[0]));
    // The cancelled save left the file from the earlier save as it was.
    QCOMPARE(readBytes(path("saved.cfg")), bytes + "\r\n");
}

// Under a Latin-1 locale, bytes that would also read as UTF-8 are Latin-1 all the same: C3 A9 is
// "Ã©", two characters, never "é".
void TestScriptFiles::readsBytesThatLookLikeUtf8InTheLocaleEncoding() {
    std::optional<QtTextFiles> files = filesInLocale("de_DE.ISO-8859-1");
    if (!files)
        return;
    const FileServices latin1{dialog, *files, prompts};
    writeBytes(path("latin1.cfg"), "set name \xc3\xa9\r\n");
    dialog.choose(path("latin1.cfg"));
    QCOMPARE(OpenScriptFile(editor, latin1), FileOutcome::Done);
    // C3 becomes U+00C3 and A9 becomes U+00A9: two characters, and no question or warning about
    // them.
    QCOMPARE(editor.Text(), u"set name \u00c3\u00a9\r\n");
    QVERIFY(prompts.warnings.isEmpty() && prompts.questions.isEmpty());
}

void TestScriptFiles::reportsASaveThatFails_data() {
    QTest::addColumn<QString>("name");
    // The save target is a folder that already holds a file.
    QTest::newRow("a folder") << u"existing"_s;
    QTest::newRow("parent folder missing") << u"missing/out.cfg"_s;
    // A regular file stands where the path needs a folder.
    QTest::newRow("parent is a file") << u"kept.cfg/out.cfg"_s;
}

void TestScriptFiles::reportsASaveThatFails() {
    QFETCH(QString, name);
    // Every row builds the same setup, so the checks below hold for each one.
    QVERIFY(QDir(folder->path()).mkdir("existing"));
    writeBytes(path("existing/inside.cfg"), "inside\r\n");
    writeBytes(path("kept.cfg"), "old script\r\n");

    editor.SetText(u"new script");
    dialog.choose(path(name));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Failed);
    QCOMPARE(prompts.errors.size(), 1);
    // The one error names the path that was chosen.
    QVERIFY2(prompts.errors[0].contains(path(name)), qPrintable(prompts.errors[0]));
    QCOMPARE(editor.Text(), u"new script");
    QCOMPARE(readBytes(path("kept.cfg")), QByteArray("old script\r\n"));
    QCOMPARE(readBytes(path("existing/inside.cfg")), QByteArray("inside\r\n"));
    // Only kept.cfg is a file at the top of the folder. No file was left behind by the failed
    // save, and the folders are not listed.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"kept.cfg"});
}

void TestScriptFiles::wordsTheReasonOfAFailedSave_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shown");
    // Each row is a failure kind, the reason the system gives, and the words expected in the
    // message.
    QTest::newRow("the system's reason")
        << int(FileError::Kind::System) << u"Disk quota exceeded"_s << u"Disk quota exceeded"_s;
    // An empty reason with the NoRoom kind is replaced by fixed wording.
    QTest::newRow("no reason given")
        << int(FileError::Kind::NoRoom) << u""_s << u"the file system took no more data"_s;
    QTest::newRow("a folder") << int(FileError::Kind::Folder) << u""_s
                              << u"it is a folder, not a file"_s;
    QTest::newRow("an owner that cannot be kept")
        << int(FileError::Kind::OwnerNotKept) << u"Operation not permitted"_s
        << u"it belongs to another owner or group, which the saved file could not keep (Operation not permitted)"_s;
    QTest::newRow("attributes that cannot be kept")
        << int(FileError::Kind::AttributesNotKept) << u"Operation not supported"_s
        << u"its access list or extended attributes could not be kept (Operation not supported)"_s;
}

// The whole message, on a disk that takes nothing.
void TestScriptFiles::wordsTheReasonOfAFailedSave() {
    // The kind travels through an int column and is cast back to FileError::Kind below.
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    // Every save through these files fails with the row's error, so only the message's wording is
    // tested.
    FailingOutputFiles failing(FileError{FileError::Kind(kind), reason.toStdU16String()});
    editor.SetText(u"set name a");
    dialog.choose(path("out.cfg"));
    // The failing files replace the fixture's files for this one call.
    QCOMPARE(SaveScriptFile(editor, {dialog, failing, prompts}), FileOutcome::Failed);
    QCOMPARE(prompts.errors,
             QStringList{
                 u"Could not save \u201c"_s + path("out.cfg") + u"\u201d: "_s + shown +
                 u".\n\nThe file on disk was not changed; the script is still in the editor."_s});
    QCOMPARE(editor.Text(), u"set name a");
}

// Saving over a file that cannot be replaced (made immutable, which stops root too) must fail with
// a message and leave the old file as it was.
void TestScriptFiles::keepsTheOldFileWhenReplacingItFails() {
    writeBytes(path("kept.cfg"), "old script\r\n");
    // Returns whether chattr exited with 0, which means the flag was set or cleared.
    const auto chattr = [&](const char *flag) {
        return QProcess::execute("chattr", {flag, path("kept.cfg")}) == 0;
    };
    // Setting the immutable flag needs privileges and a file system that supports it; without them
    // the test is skipped.
    if (!chattr("+i"))
        QSKIP("chattr cannot make a file immutable here");
    editor.SetText(u"new script");
    dialog.choose(path("kept.cfg"));
    const FileOutcome outcome = SaveScriptFile(editor, services);
    // The flag is cleared before any check, because a failing QCOMPARE returns at once and would
    // otherwise leave a file that cannot be deleted.
    chattr("-i");
    QCOMPARE(outcome, FileOutcome::Failed);
    QCOMPARE(readBytes(path("kept.cfg")), QByteArray("old script\r\n"));
    QCOMPARE(prompts.errors.size(), 1);
    QVERIFY(prompts.errors[0].contains(path("kept.cfg")));
    // The failed replace left nothing beside kept.cfg.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"kept.cfg"});
}

void TestScriptFiles::asksBeforeLosingCharactersOnSave() {
    writeBytes(path("kept.cfg"), "old\r\n");
    editor.SetText(std::u16string(u"a") + char16_t(0xD800)); // a lone surrogate has no encoding
    dialog.choose(path("kept.cfg"));
    // Without an answer set, the question is declined, so the save is cancelled and the old file
    // stays.
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Cancelled);
    QCOMPARE(prompts.questions.size(), 1);
    QCOMPARE(readBytes(path("kept.cfg")), QByteArray("old\r\n"));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"kept.cfg"});

    // Answers yes to the same question this time.
    prompts.goOn = true;
    dialog.choose(path("kept.cfg"));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    // Only the leading "a" is checked; the bytes that stand for the lone surrogate are not fixed
    // by this test.
    QVERIFY(readBytes(path("kept.cfg")).startsWith("a"));
}

// Three and a half steps of work: a million and a half lines of one character, "a\r\n" each.
static const QByteArray kLongFile = QByteArray("a\r\n").repeated(1'500'000);

// A long Open tells how far it has come, in characters of the text being added; a Cancel on the
// way leaves the script and its selection exactly as they were, and says nothing more.
void TestScriptFiles::longOpenTellsItsProgressAndCancels_data() {
    // cancelAtStep -1 runs to the end; n cancels when the nth progress step is told.
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<QList<qint64>>("told");
    // A step of at most 2^20 units ends after the last line end within it: 349,525 lines.
    QTest::newRow("to the end") << -1 << QList<qint64>{1048575, 2097150, 3145725, 4194300};
    // Cancelling at the first step stops the telling after that one step.
    QTest::newRow("cancelled at the first step") << 1 << QList<qint64>{1048575};
    QTest::newRow("cancelled at the third step") << 3 << QList<qint64>{1048575, 2097150, 3145725};
}

void TestScriptFiles::longOpenTellsItsProgressAndCancels() {
    QFETCH(int, cancelAt);
    QFETCH(QList<qint64>, told);
    writeBytes(path("long.cfg"), kLongFile);
    editor.SetText(u"mine\r\n");
    // Selection start 1 and length 2. After a cancel, both must be exactly these again.
    editor.setSelection(1, 2);
    prompts.cancelAtStep = cancelAt;
    dialog.choose(path("long.cfg"));
    const FileOutcome outcome = OpenScriptFile(editor, services);
    // The progress told must be exactly these running counts, in order, for every outcome.
    QCOMPARE(prompts.steps, told);
    QVERIFY(prompts.errors.isEmpty() && prompts.warnings.isEmpty());
    if (cancelAt < 0) {
        QCOMPARE(outcome, FileOutcome::Done);
        // The whole file appended after "mine\r\n". Its lines already end in CR LF, so nothing
        // more is added.
        QCOMPARE(editor.Text(), u"mine\r\n" + QString::fromLatin1(kLongFile).toStdU16String());
        // A finished open puts the selection start at 0, as in opensIntoTheEditor.
        QCOMPARE(editor.SelStart(), std::size_t{0});
        return;
    }
    QCOMPARE(outcome, FileOutcome::Cancelled);
    QCOMPARE(editor.Text(), u"mine\r\n");
    QCOMPARE(editor.SelStart(), std::size_t{1});
    QCOMPARE(editor.SelLength(), std::size_t{2});
}

// A long Save As tells its progress the same way; a Cancel keeps the old file as it was and
// leaves nothing else in the folder.
void TestScriptFiles::longSaveTellsItsProgressAndCancels_data() {
    QTest::addColumn<int>("cancelAt");
    // Three million units give two progress steps when saving runs to the end.
    QTest::newRow("to the end") << -1;
    QTest::newRow("cancelled at the first step") << 1;
    QTest::newRow("cancelled at the last step") << 2;
}

void TestScriptFiles::longSaveTellsItsProgressAndCancels() {
    QFETCH(int, cancelAt);
    writeBytes(path("kept.cfg"), "old script\r\n");
    // Each "a\r\n" is 3 units, so there are 3,000,000 units in all.
    const std::u16string script = QString::fromLatin1(QByteArray("a\r\n").repeated(1'000'000))
                                      .toStdU16String(); // three million units: three steps
    editor.SetText(script);
    prompts.cancelAtStep = cancelAt;
    dialog.choose(path("kept.cfg"));
    const FileOutcome outcome = SaveScriptFile(editor, services);
    // To the end, progress is told twice. A cancel at step n leaves exactly n steps told.
    QCOMPARE(prompts.steps.size(), cancelAt < 0 ? 2 : cancelAt);
    // Whether the save finished or was cancelled, no file is left beside kept.cfg.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"kept.cfg"});
    if (cancelAt < 0) {
        QCOMPARE(outcome, FileOutcome::Done);
        // The new text plus the one CR LF every save adds.
        QCOMPARE(readBytes(path("kept.cfg")), QByteArray("a\r\n").repeated(1'000'000) + "\r\n");
        return;
    }
    QCOMPARE(outcome, FileOutcome::Cancelled);
    QCOMPARE(readBytes(path("kept.cfg")), QByteArray("old script\r\n"));
    // A cancel is not an error, so no message is shown for it.
    QVERIFY(prompts.errors.isEmpty());
}

// Save As never replaces what is not a regular file: a device node or a pipe replaced by a file
// breaks whatever uses it (as /dev/null would). The node stays as it was, and the user is told.
void TestScriptFiles::saveRefusesWhatIsNotAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Each row names the kind of entry made at the target and the reason the error must give.
    QTest::newRow("a null device node") << u"device"_s << u"it is a device, not a file"_s;
    QTest::newRow("a named pipe") << u"pipe"_s << u"it is a named pipe, not a file"_s;
    QTest::newRow("a socket") << u"socket"_s << u"it is a socket, not a file"_s;
    QTest::newRow("a folder") << u"folder"_s << u"it is a folder, not a file"_s;
}

void TestScriptFiles::saveRefusesWhatIsNotAFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString target = path(u"target"_s);
    const QByteArray name = QFile::encodeName(target);
    // Kept in an optional so that the socket, if one is made, stays bound until the test ends.
    std::optional<Socket> socket;
    if (kind == u"device") {
        // Making a device node needs privilege; without it this row is skipped.
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("a device node can be made by root only");
    } else if (kind == u"pipe") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == u"socket") {
        socket.emplace(target);
        QVERIFY(socket->bound());
    } else {
        // The remaining row, "folder", makes a folder at the target.
        QVERIFY(QDir(folder->path()).mkdir(u"target"_s));
    }
    struct stat before {};
    // lstat describes the entry itself, so the check compares the node, not anything it might lead
    // to.
    QCOMPARE(::lstat(name.constData(), &before), 0);

    editor.SetText(u"set name a");
    dialog.choose(target);
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Failed);
    QCOMPARE(prompts.errors.size(), 1);
    QVERIFY2(prompts.errors[0].contains(reason), qPrintable(prompts.errors[0]));
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    // The same type and permission bits show that the entry was not replaced by a regular file.
    QCOMPARE(after.st_mode, before.st_mode);
    // For a device node, the same device number as before.
    QCOMPARE(after.st_rdev, before.st_rdev);
    // The listing also includes device, pipe and socket entries. Only the target is there, with no
    // file made for the save.
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"target"_s});
}

// Saving over a file keeps its owner and group, its permissions, its access list and its other
// extended attributes: only its text changes.
void TestScriptFiles::saveKeepsWhatTheOwnerSetUp_data() {
    // Each row sets up one thing that a save over the file must keep.
    QTest::addColumn<QString>("setUp");
    QTest::newRow("owned by nobody, mode 0640") << u"owner"_s;
    QTest::newRow("only the group another's, mode 0640") << u"group"_s;
    QTest::newRow("an access list for nobody") << u"acl"_s;
    QTest::newRow("an extended attribute") << u"attribute"_s;
}

void TestScriptFiles::saveKeepsWhatTheOwnerSetUp() {
    QFETCH(QString, setUp);
    const QString target = path(u"kept.cfg"_s);
    const QByteArray name = QFile::encodeName(target);
    writeBytes(target, "old\r\n");
    if (setUp == u"owner" || setUp == u"group") {
        // chown to another user needs root, so both rows are skipped otherwise.
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another owner");
        // The owner row gives the file to uid and gid 65534. The group row keeps the effective uid
        // as owner and changes only the group.
        QCOMPARE(::chown(name.constData(), setUp == u"owner" ? 65534 : ::geteuid(), 65534), 0);
        QCOMPARE(::chmod(name.constData(), 0640), 0);
    } else if (setUp == u"acl") {
        // setfacl may be missing or unsupported here, in which case the row is skipped.
        if (QProcess::execute(u"setfacl"_s, {u"-m"_s, u"u:nobody:rw-"_s, target}) != 0)
            QSKIP("setfacl cannot set an access list here");
    } else if (::setxattr(name.constData(), "user.vexlume", "kept", 4, 0) != 0) {
        QSKIP("the file system here has no extended attributes");
    }
    struct stat before {};
    QCOMPARE(::stat(name.constData(), &before), 0);
    // Reads every extended attribute name and its value into a map. On Linux an access list
    // appears here as an attribute too, so the acl row also fills it.
    const auto attributes = [&] {
        QMap<QByteArray, QByteArray> found;
        QByteArray names(4096, '\0');
        const ssize_t size = ::listxattr(name.constData(), names.data(), std::size_t(names.size()));
        // listxattr returns -1 on failure, which the max turns into 0, giving an empty map. The
        // names come back NUL-separated.
        for (const QByteArray &key : names.left(std::max<ssize_t>(size, 0)).split('\0')) {
            if (key.isEmpty())
                continue;
            QByteArray value(4096, '\0');
            // The buffer is cut to the length that getxattr reports for the value.
            value.resize(::getxattr(name.constData(), key.constData(), value.data(), 4096));
            found[key] = value;
        }
        return found;
    };
    const QMap<QByteArray, QByteArray> attributesBefore = attributes();

    editor.SetText(u"new");
    dialog.choose(target);
    // Saving over the file must succeed and keep everything checked below.
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    QCOMPARE(readBytes(target), QByteArray("new\r\n"));
    struct stat after {};
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(attributes(), attributesBefore);
    // Outside the owner and group rows, the map must hold something; an empty one would make the
    // comparison above prove nothing.
    QVERIFY(!attributesBefore.isEmpty() || setUp == u"owner" || setUp == u"group");
}

// A file that may be written, in a folder that takes no new file (made immutable, which stops
// root too): the message names the folder as the reason, and the file stays as it was.
void TestScriptFiles::aFolderThatTakesNoFileIsNamed() {
    const QString inner = path(u"locked"_s);
    QVERIFY(QDir(folder->path()).mkdir(u"locked"_s));
    writeBytes(inner + u"/kept.cfg"_s, "old\r\n");
    // Making the folder immutable may not be possible here, in which case the test is skipped.
    if (QProcess::execute(u"chattr"_s, {u"+i"_s, inner}) != 0)
        QSKIP("chattr cannot make a folder immutable here");
    editor.SetText(u"new");
    dialog.choose(inner + u"/kept.cfg"_s);
    const FileOutcome outcome = SaveScriptFile(editor, services);
    // The flag is cleared before the checks, so that a failed check cannot leave an undeletable
    // folder behind.
    QProcess::execute(u"chattr"_s, {u"-i"_s, inner});
    QCOMPARE(outcome, FileOutcome::Failed);
    QCOMPARE(prompts.errors.size(), 1);
    // The message names the folder as the reason the save failed.
    QVERIFY2(
        prompts.errors[0].contains(u"its folder \u201c"_s + inner + u"\u201d takes no new file"_s),
        qPrintable(prompts.errors[0]));
    // The file inside the locked folder is unchanged.
    QCOMPARE(readBytes(inner + u"/kept.cfg"_s), QByteArray("old\r\n"));
}

// A script holds at most 134,217,728 characters: a file that would take it further is refused.
void TestScriptFiles::opensNoMoreThanTheScriptHolds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fits");
    QTest::newRow("just fits") << QByteArray("set name") << true; // with its line end, 10
    // "set name1" is 9 characters and 11 with its line end, one past what still fits.
    QTest::newRow("one character more") << QByteArray("set name1") << false;
}

void TestScriptFiles::opensNoMoreThanTheScriptHolds() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fits);
    writeBytes(path(u"one.cfg"_s), bytes);
    NearlyFullBuffer full;
    // Appends the file at this path directly, without showing a dialog.
    QCOMPARE(appendScriptFile(full, path(u"one.cfg"_s).toStdU16String(), services),
             fits ? FileOutcome::Done : FileOutcome::Failed);
    // A refused file leaves the buffer unchanged.
    QCOMPARE(full.changed, fits);
    QCOMPARE(prompts.errors,
             fits
                 ? QStringList()
                 : QStringList{u"Could not open \u201c"_s + path(u"one.cfg"_s) +
                               u"\u201d: the script would then hold more than 134,217,728 "
                               u"characters, the most it holds.\n\nThe script was not changed."_s});
}

// A file of several names whose old text could not be put back: the message says where it is.
void TestScriptFiles::namesTheBackupThatKeepsTheOldText_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shown");
    // Each row is the reason after the backup's path, and the words shown for it.
    QTest::newRow("the system's reason") << u"Input/output error"_s << u"Input/output error"_s;
    // An empty reason after the newline is shown with the fixed wording.
    QTest::newRow("no reason given") << u""_s << u"the file system took no more data"_s;
}

void TestScriptFiles::namesTheBackupThatKeepsTheOldText() {
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    // The text before the newline is the backup's path, which the message must quote; the part
    // after it is the reason.
    FailingOutputFiles failing(
        FileError{FileError::Kind::BackupKept,
                  u"/f/.vexlume-abcdefgh\n"_s.toStdU16String() + reason.toStdU16String()});
    editor.SetText(u"set name a");
    // The failing files never touch disk, so this path need not exist.
    dialog.choose(u"/f/kept.cfg"_s);
    QCOMPARE(SaveScriptFile(editor, {dialog, failing, prompts}), FileOutcome::Failed);
    QCOMPARE(
        prompts.errors,
        QStringList{u"Could not save \u201c/f/kept.cfg\u201d: "_s + shown +
                    u".\n\nThe file has other names (hard links), so it was written in "
                    u"place, and its old text could not be put back: the old text is kept in "
                    u"\u201c/f/.vexlume-abcdefgh\u201d; the script is still in the editor."_s});
}

// The file written first beside the target has a short name of its own, whatever the target's.
void TestScriptFiles::savesOverAFileOfTheLongestName() {
    // 251 + 4 = 255 bytes.
    const QString name = QString(251, u'x') + u".cfg"_s; // 255 bytes, the most a name may have
    writeBytes(path(name), "old\r\n");
    editor.SetText(u"new");
    dialog.choose(path(name));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    QCOMPARE(readBytes(path(name)), QByteArray("new\r\n"));
    // Hidden files are listed too, so a dot-named file left behind by the save would show up here.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// A symbolic link stays a link: the file it names gets the text, even one not there yet.
void TestScriptFiles::savesThroughALink_data() {
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("to a file beside it") << u"kept.cfg"_s << true;
    QTest::newRow("to a file in a folder below") << u"inner/kept.cfg"_s << true;
    // A dangling link: the save has to create the file it points to.
    QTest::newRow("to a file not there yet") << u"kept.cfg"_s << false;
}

void TestScriptFiles::savesThroughALink() {
    QFETCH(QString, linkTarget);
    QFETCH(bool, targetExists);
    QVERIFY(QDir(folder->path()).mkdir(u"inner"_s));
    // Existing targets start with "old\r\n", which the save must replace.
    if (targetExists)
        writeBytes(path(linkTarget), "old\r\n");
    // The link's target is relative, so it resolves against the folder the link is in.
    QCOMPARE(::symlink(QFile::encodeName(linkTarget).constData(),
                       QFile::encodeName(path(u"link.cfg"_s)).constData()),
             0);
    editor.SetText(u"new");
    dialog.choose(path(u"link.cfg"_s));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    // link.cfg is still a symbolic link and still points where it did.
    QCOMPARE(QFileInfo(path(u"link.cfg"_s)).symLinkTarget(), path(linkTarget));
    // The file the link points to now holds the new text plus the added CR LF.
    QCOMPARE(readBytes(path(linkTarget)), QByteArray("new\r\n"));
}

// A save ended by a signal before it is done leaves the old file as it was and nothing beside it,
// even when the program has no chance to clean up.
void TestScriptFiles::anInterruptedSaveLeavesNoFile_data() {
    // The signal's name as given to the helper program, and the number it must die by.
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << u"TERM"_s << SIGTERM;
    QTest::newRow("SIGINT") << u"INT"_s << SIGINT;
    QTest::newRow("SIGHUP") << u"HUP"_s << SIGHUP;
    // SIGKILL cannot be caught, so a file left behind here could not be removed by any handler.
    QTest::newRow("SIGKILL") << u"KILL"_s << SIGKILL;
}

void TestScriptFiles::anInterruptedSaveLeavesNoFile() {
    QFETCH(QString, signal);
    QFETCH(int, number);
    writeBytes(path(u"kept.cfg"_s), "old\r\n");
    // The save runs in a separate process, so the signal ends that process and not the test.
    const pid_t child = ::fork();
    // In the child, the path is encoded before exec. The helper program gets the target path and
    // the signal's name.
    if (child == 0) {
        const QByteArray target = QFile::encodeName(path(u"kept.cfg"_s));
        ::execl(INTERRUPTED_SAVE, INTERRUPTED_SAVE, target.constData(),
                signal.toLatin1().constData(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    // Waits for this child only and collects its status.
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The child must have died by a signal. If it exited instead, its exit status is shown.
    QVERIFY2(WIFSIGNALED(status), qPrintable(u"exit status %1"_s.arg(WEXITSTATUS(status))));
    // It must be the signal named in the row.
    QCOMPARE(WTERMSIG(status), number);
    // The old file is unchanged.
    QCOMPARE(readBytes(path(u"kept.cfg"_s)), QByteArray("old\r\n"));
    // Nothing else is in the folder, not even a hidden file.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"kept.cfg"_s});
}

// Builds a main() that runs the test with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestScriptFiles)
#include "test_script_files.moc"
