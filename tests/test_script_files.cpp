#include "file_dialog.h"
#include "line_reader.h"
#include "memory_script_buffer.h"
#include "prompts.h"
#include "script_files.h"
#include "text_files_qt.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>

namespace {

// A dialog whose user answers from a script: a path to choose, or cancel. It records what the
// program had set when each dialog was shown.
class ScriptedDialog final : public FileDialog {
public:
    struct Shown {
        std::u16string title, filter, fileName;
        bool save;
    };

    void choose(const QString &path) { answers.push_back(path.toStdU16String()); }
    void cancel() { answers.push_back(std::nullopt); }

    bool ShowOpen() override { return show(false); }
    bool ShowSave() override { return show(true); }

    std::vector<Shown> shown;

private:
    bool show(bool save) {
        shown.push_back({DialogTitle, Filter, FileName, save});
        QTEST_ASSERT(!answers.empty());
        const std::optional<std::u16string> answer = answers.front();
        answers.pop_front();
        if (answer)
            FileName = *answer;
        return answer.has_value();
    }

    std::deque<std::optional<std::u16string>> answers;
};

class RecordingPrompts final : public Prompts {
public:
    void Error(std::u16string_view, std::u16string_view message) override { errors << qt(message); }
    void Warning(std::u16string_view, std::u16string_view message) override {
        warnings << qt(message);
    }
    bool Confirm(std::u16string_view, std::u16string_view message) override {
        questions << qt(message);
        return confirm;
    }

    QStringList errors, warnings, questions;
    bool confirm = false;

private:
    static QString qt(std::u16string_view text) {
        return QString::fromStdU16String(std::u16string(text));
    }
};

QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString qt(const std::u16string &text) {
    return QString::fromStdU16String(text);
}

} // namespace

class TestScriptFiles : public QObject {
    Q_OBJECT

private slots:
    void init();

    void readsLines_data();
    void readsLines();
    void opensIntoTheEditor_data();
    void opensIntoTheEditor();
    void savesTheScriptPlusOneLineEnd_data();
    void savesTheScriptPlusOneLineEnd();
    void eachSaveAndOpenAddsOneEmptyLine();
    void dialogKeepsTheLastPath();
    void cancelledOpenChangesNothing();
    void reportsAFileThatCannotBeOpened_data();
    void reportsAFileThatCannotBeOpened();
    void warnsOfBytesThatAreNotText_data();
    void warnsOfBytesThatAreNotText();
    void reportsASaveThatFails_data();
    void reportsASaveThatFails();
    void keepsTheOldFileWhenReplacingItFails();
    void asksBeforeLosingCharactersOnSave();

private:
    QString path(const QString &name) const { return folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder;
    ScriptedDialog dialog;
    QtTextFiles files;
    RecordingPrompts prompts;
    MemoryScriptBuffer editor;
    FileServices services{dialog, files, prompts};
};

void TestScriptFiles::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    dialog.shown.clear();
    prompts = RecordingPrompts();
    editor.SetText({});
}

void TestScriptFiles::readsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("no line end") << "a" << QStringList{"a"};
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("lone LF is a character") << "a\nb\n" << QStringList{"a\nb\n"};
    QTest::newRow("LF CR") << "a\n\rb" << QStringList{"a\n", "b"};
    QTest::newRow("empty lines") << "\r\n\r\r\n" << QStringList{"", "", ""};
}

void TestScriptFiles::readsLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const std::u16string source = text.toStdU16String();
    LineReader reader(source);
    QStringList read;
    while (!reader.AtEnd())
        read << qt(std::u16string(reader.ReadLine()));
    QCOMPARE(read, lines);
}

void TestScriptFiles::opensIntoTheEditor_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty file") << QByteArray() << "kept"
                                << "kept";
    QTest::newRow("lone line feed") << QByteArray("one\ntwo") << ""
                                    << "one\ntwo\r\n";
    QTest::newRow("CR LF, last line without end") << QByteArray("a\r\nb") << ""
                                                  << "a\r\nb\r\n";
    QTest::newRow("CR LF throughout") << QByteArray("a\r\nb\r\n") << ""
                                      << "a\r\nb\r\n";
    QTest::newRow("lone carriage return") << QByteArray("a\rb\r") << ""
                                          << "a\r\nb\r\n";
    QTest::newRow("after text without a line end") << QByteArray("wait 5\r\n") << "set name x"
                                                   << "set name xwait 5\r\n";
    QTest::newRow("after a script") << QByteArray("b\r\n") << "a\r\n"
                                    << "a\r\nb\r\n";
    QTest::newRow("bytes above 127")
        << QByteArray("set name \xc3\xa9\r\n") << "" << QString::fromUtf16(u"set name \u00e9\r\n");
    QTest::newRow("byte-order mark is kept")
        << QByteArray("\xef\xbb\xbfwait 1") << "" << QString::fromUtf16(u"\uFEFFwait 1\r\n");
    QTest::newRow("very long line")
        << QByteArray(1 << 20, 'x') << "" << QString(1 << 20, 'x') + "\r\n";
}

void TestScriptFiles::opensIntoTheEditor() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, before);
    QFETCH(QString, after);

    writeBytes(path("in.cfg"), bytes);
    editor.SetText(before.toStdU16String());
    editor.SetSelStart(2);
    dialog.choose(path("in.cfg"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);
    QCOMPARE(qt(editor.Text()), after);
    QCOMPARE(editor.SelStart(), bytes.isEmpty() ? std::min<std::size_t>(2, before.size()) : 0);
    QVERIFY(prompts.errors.isEmpty() && prompts.warnings.isEmpty());
}

void TestScriptFiles::savesTheScriptPlusOneLineEnd_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one line") << "set name a\r\n" << QByteArray("set name a\r\n\r\n");
    QTest::newRow("empty") << "" << QByteArray("\r\n");
    QTest::newRow("lone line feed kept") << "a\nb" << QByteArray("a\nb\r\n");
    QTest::newRow("non-ASCII") << QString::fromUtf16(u"\u00e9") << QByteArray("\xc3\xa9\r\n");
}

void TestScriptFiles::savesTheScriptPlusOneLineEnd() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    editor.SetText(text.toStdU16String());
    editor.SetSelStart(1);
    dialog.choose(path("out.cfg"));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    QCOMPARE(readBytes(path("out.cfg")), bytes);
    QCOMPARE(qt(editor.Text()), text);
    QCOMPARE(editor.SelStart(), std::min<std::size_t>(1, text.size()));
}

void TestScriptFiles::eachSaveAndOpenAddsOneEmptyLine() {
    editor.SetText(u"set name a\r\nwait 10\r\n");
    dialog.choose(path("round.cfg"));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    editor.SetText({});
    dialog.choose(path("round.cfg"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);
    QCOMPARE(editor.Text(), u"set name a\r\nwait 10\r\n\r\n");
}

void TestScriptFiles::dialogKeepsTheLastPath() {
    writeBytes(path("a.txt"), "x\r\n");
    dialog.choose(path("a.txt"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);
    dialog.cancel();
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Cancelled);
    dialog.choose(path("a.txt"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);

    QCOMPARE(dialog.shown.size(), std::size_t{3});
    const auto &open = dialog.shown[0];
    QCOMPARE(open.title, u"Open File");
    QCOMPARE(open.filter, u".txt|*.txt|.cfg|*.cfg");
    QVERIFY(open.fileName.empty());
    const auto &save = dialog.shown[1];
    QCOMPARE(save.title, u"Save");
    QCOMPARE(save.filter, u"*.cfg");
    QCOMPARE(qt(save.fileName), path("a.txt"));
    QVERIFY(dialog.shown[2].fileName.empty());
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
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.cfg"
                             << "No such file";
    QTest::newRow("a folder") << "folder"
                              << "folder";
}

void TestScriptFiles::reportsAFileThatCannotBeOpened() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(folder->path()).mkdir("folder"));
    QFile huge(path("huge.cfg"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(qint64(300) << 20)); // sparse: takes no room on disk
    huge.close();
    editor.SetText(u"mine");
    dialog.choose(path(name));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Failed);
    QCOMPARE(editor.Text(), u"mine");
    QCOMPARE(prompts.errors.size(), 1);
    QVERIFY2(prompts.errors[0].contains(path(name)) && prompts.errors[0].contains(reason),
             qPrintable(prompts.errors[0]));
}

void TestScriptFiles::warnsOfBytesThatAreNotText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("read");
    QTest::newRow("Latin-1") << QByteArray("set name \xe9t\xe9\r\n")
                             << QString::fromUtf16(u"set name \uFFFDt\uFFFD\r\n");
    QTest::newRow("truncated last character")
        << QByteArray("wait 1\xc3") << QString::fromUtf16(u"wait 1\uFFFD\r\n");
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\r\x7f", 5)
                            << QString::fromUtf16(u"\u0000\u0001\uFFFD\r\n\u007f\r\n", 8);
}

void TestScriptFiles::warnsOfBytesThatAreNotText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, read);
    writeBytes(path("odd.cfg"), bytes);
    dialog.choose(path("odd.cfg"));
    QCOMPARE(OpenScriptFile(editor, services), FileOutcome::Done);
    QCOMPARE(qt(editor.Text()), read);
    QCOMPARE(prompts.warnings.size(), 1);
    QVERIFY(prompts.warnings[0].contains(path("odd.cfg")));
}

void TestScriptFiles::reportsASaveThatFails_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder") << "existing";
    QTest::newRow("parent folder missing") << "missing/out.cfg";
    QTest::newRow("parent is a file") << "kept.cfg/out.cfg";
}

void TestScriptFiles::reportsASaveThatFails() {
    QFETCH(QString, name);
    QVERIFY(QDir(folder->path()).mkdir("existing"));
    writeBytes(path("existing/inside.cfg"), "inside\r\n");
    writeBytes(path("kept.cfg"), "old script\r\n");

    editor.SetText(u"new script");
    dialog.choose(path(name));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Failed);
    QCOMPARE(prompts.errors.size(), 1);
    QVERIFY2(prompts.errors[0].contains(path(name)), qPrintable(prompts.errors[0]));
    QCOMPARE(editor.Text(), u"new script");
    QCOMPARE(readBytes(path("kept.cfg")), QByteArray("old script\r\n"));
    QCOMPARE(readBytes(path("existing/inside.cfg")), QByteArray("inside\r\n"));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"kept.cfg"});
}

// Saving over a file that cannot be replaced (made immutable, which stops root too) must fail with
// a message and leave the old file as it was.
void TestScriptFiles::keepsTheOldFileWhenReplacingItFails() {
    writeBytes(path("kept.cfg"), "old script\r\n");
    const auto chattr = [&](const char *flag) {
        return QProcess::execute("chattr", {flag, path("kept.cfg")}) == 0;
    };
    if (!chattr("+i"))
        QSKIP("chattr cannot make a file immutable here");
    editor.SetText(u"new script");
    dialog.choose(path("kept.cfg"));
    const FileOutcome outcome = SaveScriptFile(editor, services);
    chattr("-i");
    QCOMPARE(outcome, FileOutcome::Failed);
    QCOMPARE(readBytes(path("kept.cfg")), QByteArray("old script\r\n"));
    QCOMPARE(prompts.errors.size(), 1);
    QVERIFY(prompts.errors[0].contains(path("kept.cfg")));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"kept.cfg"});
}

void TestScriptFiles::asksBeforeLosingCharactersOnSave() {
    writeBytes(path("kept.cfg"), "old\r\n");
    editor.SetText(std::u16string(u"a") + char16_t(0xD800)); // a lone surrogate has no encoding
    dialog.choose(path("kept.cfg"));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Cancelled);
    QCOMPARE(prompts.questions.size(), 1);
    QCOMPARE(readBytes(path("kept.cfg")), QByteArray("old\r\n"));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"kept.cfg"});

    prompts.confirm = true;
    dialog.choose(path("kept.cfg"));
    QCOMPARE(SaveScriptFile(editor, services), FileOutcome::Done);
    QVERIFY(readBytes(path("kept.cfg")).startsWith("a"));
}

QTEST_GUILESS_MAIN(TestScriptFiles)
#include "test_script_files.moc"
