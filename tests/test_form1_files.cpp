// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop_services.h"
#include "platform/text_codec.h"
#include "tests/file_fixture.h"
#include "tests/form1_fixture.h"
#include "tests/pixels.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>
#ifndef O_CLOEXEC
#define O_CLOEXEC O_NOINHERIT // MinGW's name for it
#endif

using namespace vexlume;
using namespace Qt::StringLiterals;

// Open, Save As, files named on the command line and files dropped, through the main window.
class TestForm1Files : public Form1Cases {
    Q_OBJECT

private slots:
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

    void longOpenIsOneUndo();
    void progressIsTitledByItsCommand_data();
    void progressIsTitledByItsCommand();
    void fileCommandsShowTheRealDialog_data();
    void fileCommandsShowTheRealDialog();
    void openAppendsTheChosenFile();
    void failedSaveKeepsTheScript();
    void opensTheFilesItIsGiven();
    void readsTheFilesGivenOnceItIsPainted();
    void keepsAByteOrderMarkThroughOpenAndSave();
    void dropOpensFilesAndInsertsText_data();
    void dropOpensFilesAndInsertsText();
    void dropTakesOnlyThisComputersFiles_data();
    void dropTakesOnlyThisComputersFiles();
    void copyScriptCopiesWhatSaveAsWrites_data();
    void copyScriptCopiesWhatSaveAsWrites();
    void consoleLinesNameTheFileSaved();
};

// A long Open goes into the editor in steps, yet Ctrl+Z takes the whole of it back at once.
void TestForm1Files::longOpenIsOneUndo() {
    QTemporaryDir folder;
    writeBytes(folder.filePath("long.cfg"), QByteArray("a\r\n").repeated(1'500'000));
    editor()->buffer().SetText(u"mine\r\n");
    window.dialog->choose(folder.filePath("long.cfg"));
    trigger("Open");
    QCOMPARE(editor()->buffer().length(), std::size_t{6 + 4'500'000});
    QCOMPARE(window.prompts->steps.size(), 4);
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), "mine\r\n");
}

void TestForm1Files::progressIsTitledByItsCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("Open") << u"Open"_s << u"Open File"_s;
    QTest::newRow("Save As") << u"save"_s << u"Save"_s;
    QTest::newRow("Create script") << u"create"_s << u"Create script"_s;
}

// Work long enough for a progress window names it by its command, as the window's title.
void TestForm1Files::progressIsTitledByItsCommand() {
    QFETCH(QString, command);
    QFETCH(QString, title);
    QTemporaryDir folder;
    writeBytes(folder.filePath("long.cfg"), QByteArray("a\r\n").repeated(1'000'000));
    editor()->buffer().SetText(u"a\r\n"_s.repeated(1'000'000).toStdU16String());
    form->findChild<QLineEdit *>("Text4")->setText(u"32767"_s);
    window.dialog->choose(folder.filePath(command == u"save" ? "saved.cfg" : "long.cfg"));
    trigger(qPrintable(command));
    QCOMPARE(window.prompts->progressTitles, QStringList{title});
}

void TestForm1Files::fileCommandsShowTheRealDialog_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("open") << u"Open"_s << u"Open File"_s;
    QTest::newRow("save as") << u"save"_s << u"Save"_s;
}

// The desktop's own file dialog, over the window, as the program makes it.
void TestForm1Files::fileCommandsShowTheRealDialog() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    Form1 desktop(desktopFileServices);
    desktop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desktop));
    desktop.findChild<ScriptEditor *>("Text1")->buffer().SetText(u"mine");
    QString shown;
    QWidget *parent = nullptr;
    whenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        shown = dialog->windowTitle();
        parent = dialog->parentWidget();
        dialog->reject();
    });
    desktop.findChild<QAction *>(action)->trigger();
    QCOMPARE(shown, title);
    QCOMPARE(parent, &desktop);
    QCOMPARE(desktop.findChild<ScriptEditor *>("Text1")->buffer().Text(), u"mine");
}

void TestForm1Files::openAppendsTheChosenFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("script.cfg");
    writeBytes(path, "set name a\r\nwait 10");
    editor()->buffer().SetText(u"mine\r\n");
    window.dialog->choose(path);
    trigger("Open");
    QCOMPARE(text(), "mine\r\nset name a\r\nwait 10\r\n");
    QVERIFY(window.prompts->errors.isEmpty());
}

void TestForm1Files::failedSaveKeepsTheScript() {
    window.destroy();
    window.make(std::make_unique<FailingOutputFiles>(
        FileError{FileError::Kind::System, u"Disk quota exceeded"_s.toStdU16String()}));
    form = window.form.get();
    editor()->buffer().SetText(u"set name ^1a\r\nwait 10\r\n");
    window.dialog->choose(u"/somewhere/script.cfg"_s);
    trigger("save");
    QCOMPARE(window.prompts->errors,
             QStringList{
                 u"Could not save \u201c"_s + QDir::toNativeSeparators(u"/somewhere/script.cfg"_s) +
                 u"\u201d: Disk quota exceeded.\n\n"
                 u"The file on disk was not changed; the script is still in the editor."_s});
    QCOMPARE(text(), "set name ^1a\r\nwait 10\r\n");
}

// As the command line hands them over: in order, a missing one told while the others open.
void TestForm1Files::opensTheFilesItIsGiven() {
    QTemporaryDir folder;
    writeBytes(folder.filePath("one.cfg"), "set name a\r\n");
    writeBytes(folder.filePath("two.txt"), "wait 5");
    editor()->buffer().SetText(u"mine\r\n");
    form->openFiles(
        {folder.filePath("one.cfg"), folder.filePath("missing.cfg"), folder.filePath("two.txt")});
    QCOMPARE(text(), u"mine\r\nset name a\r\nwait 5\r\n"_s);
    QCOMPARE(window.prompts->errors,
             QStringList{u"Could not open \u201c"_s +
                         QDir::toNativeSeparators(folder.filePath("missing.cfg")) + u"\u201d: "_s +
                         noSuchFile() + u"\n\nThe script was not changed."_s});
}

// The files named on the command line are read only once the window is on the screen, painted.
void TestForm1Files::readsTheFilesGivenOnceItIsPainted() {
    PaintCounter counter;
    struct WatchedFiles final : TextFiles {
        std::function<void()> opened;
        QtTextFiles real;
        FileResult<TextFileIn> openInput(const std::u16string &path) override {
            opened();
            return real.openInput(path);
        }
        FileResult<std::unique_ptr<TextFileOut>> openOutput(const std::u16string &path) override {
            return real.openOutput(path);
        }
        std::unique_ptr<TextFileOut> openStandardOutput() override {
            return real.openStandardOutput();
        }
        std::int64_t maxInputBytes() const override { return real.maxInputBytes(); }
        std::u16string encodingName() const override { return real.encodingName(); }
    };
    QTemporaryDir folder;
    writeBytes(folder.filePath("one.cfg"), "set name a\r\n");
    window.destroy();
    auto files = std::make_unique<WatchedFiles>();
    int paintsBeforeRead = -1;
    files->opened = [&] { paintsBeforeRead = counter.paints; };
    window.make(std::move(files));
    form = window.form.get();
    form->centralWidget()->installEventFilter(&counter);

    form->openFilesOnceShown({folder.filePath("one.cfg")});
    QTest::qWait(50);
    QVERIFY(text().isEmpty()); // nothing is read before the window shows
    form->show();
    QTRY_COMPARE(text(), u"set name a\r\n"_s);
    QVERIFY2(paintsBeforeRead > 0, "the files were read before the window was painted");
}

// A file that starts with a byte-order mark keeps it as a character of the script, in the editor
// and in the file saved from it.
void TestForm1Files::keepsAByteOrderMarkThroughOpenAndSave() {
    QTemporaryDir folder;
    writeBytes(folder.filePath("in.cfg"), "\xef\xbb\xbfset name a\r\n");
    window.dialog->choose(folder.filePath("in.cfg"));
    trigger("Open");
#ifdef Q_OS_WIN
    // Read in the system's code page there (windows-1252), where the mark is three letters.
    QCOMPARE(editor()->buffer().Text(), u"\u00EF\u00BB\u00BFset name a\r\n");
#else
    QCOMPARE(editor()->buffer().Text(), u"\uFEFFset name a\r\n");
    QCOMPARE(editor()->buffer().length(), std::size_t{13});
#endif
    window.dialog->choose(folder.filePath("out.cfg"));
    trigger("save");
    QCOMPARE(readBytes(folder.filePath("out.cfg")), QByteArray("\xef\xbb\xbfset name a\r\n\r\n"));
}

void TestForm1Files::dropOpensFilesAndInsertsText_data() {
    QTest::addColumn<QByteArrayList>("files"); // dropped as the names of these files, if any
    QTest::addColumn<QString>("text");         // dropped as text otherwise
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error"); // part of the one message expected, if any
    QTest::newRow("two files") << QByteArrayList{"one.cfg", "two.txt"} << u""_s
                               << u"mine\r\nset name a\r\nwait 5\r\n"_s << u""_s;
    QTest::newRow("text") << QByteArrayList{} << u"^1"_s << u"^1mine\r\n"_s << u""_s;
#ifndef Q_OS_WIN // where a name is bytes, not UTF-16
    // Its name's byte E9 is not UTF-8: refused, and never the file its U+FFFD would spell.
    QTest::newRow("a file whose name is not text")
        << QByteArrayList{"x\xe9.cfg"} << u""_s << u"mine\r\n"_s
        << u"x\uFFFD.cfg\u201d: its name has characters the system's encoding (UTF-8) cannot "
           u"hold"_s;
#endif
}

void TestForm1Files::dropOpensFilesAndInsertsText() {
    QFETCH(QByteArrayList, files);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    QTemporaryDir folder;
    writeBytes(folder.filePath("one.cfg"), "set name a\r\n");
    writeBytes(folder.filePath("two.txt"), "wait 5");
    writeBytes(folder.filePath(u"x\uFFFD.cfg"_s), "set name other");
#ifndef Q_OS_WIN
    // Qt can neither make nor remove a file of this name.
    const QByteArray latin1Name = QFile::encodeName(folder.path()) + "/x\xe9.cfg";
    const auto removeName = qScopeGuard([&] { ::unlink(latin1Name.constData()); });
    const int fd = ::open(latin1Name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0 && ::write(fd, "set name a\r\n", 12) == 12 && ::close(fd) == 0);
#endif
    editor()->buffer().SetText(u"mine\r\n");

    QMimeData data;
    QList<QUrl> urls;
    const QByteArray folderUrl = QUrl::fromLocalFile(folder.path()).toEncoded();
    for (const QByteArray &file : files)
        urls << QUrl::fromEncoded(folderUrl + '/' + file.toPercentEncoding());
    if (!urls.isEmpty())
        data.setUrls(urls);
    else
        data.setText(text);
    QWidget *target = editor()->viewport();
    const QPointF at(2, 2); // the start of the first line
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    if (!error.isEmpty()) {
        QTRY_COMPARE(window.prompts->errors.size(), 1);
        QVERIFY2(window.prompts->errors[0].contains(error), qPrintable(window.prompts->errors[0]));
    }
    QTRY_COMPARE(this->text(), expected);
    QCOMPARE(window.prompts->errors.isEmpty(), error.isEmpty());
}

// A file URL names its computer: one of another is refused, and never read as the file of the
// same path here.
void TestForm1Files::dropTakesOnlyThisComputersFiles_data() {
    QTest::addColumn<QString>("url"); // %1 is the test folder, as a URL's path
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error"); // the one message expected, if any
    QTest::newRow("no host") << u"file://%1/one.cfg"_s << u"mine\r\nset name a\r\n"_s << u""_s;
    QTest::newRow("localhost") << u"file://localhost%1/one.cfg"_s << u"mine\r\nset name a\r\n"_s
                               << u""_s;
    QTest::newRow("another computer")
        << u"file://otherhost%1/one.cfg"_s << u"mine\r\n"_s
        << u"Could not open \u201cfile://otherhost%1/one.cfg\u201d: it is on another computer, "
           u"\u201cotherhost\u201d, and only this computer's files can be added.\n\nThe script "
           u"was not changed."_s;
}

void TestForm1Files::dropTakesOnlyThisComputersFiles() {
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    QTemporaryDir folder;
    writeBytes(folder.filePath("one.cfg"), "set name a\r\n");
    editor()->buffer().SetText(u"mine\r\n");
    QMimeData data;
    const QString folderPath = QUrl::fromLocalFile(folder.path()).path();
    data.setUrls({QUrl(url.arg(folderPath))});
    QWidget *target = editor()->viewport();
    const QPointF at(2, 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    if (!error.isEmpty())
        QTRY_COMPARE(window.prompts->errors, QStringList{error.arg(folderPath)});
    QTRY_COMPARE(this->text(), expected);
    QCOMPARE(window.prompts->errors.isEmpty(), error.isEmpty());
}

void TestForm1Files::copyScriptCopiesWhatSaveAsWrites_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("written"); // as Save As writes it, in the locale's encoding
    QTest::newRow("the default step")
        << u"set name a\r\nwait 10\r\n"_s << u"set name a\r\nwait 10\r\n\r\n"_s;
    QTest::newRow("line ends of every kind, the last line without one")
        << u"set name a\nwait 1\rset name b\r\nwait 2"_s
        << u"set name a\nwait 1\rset name b\r\nwait 2\r\n"_s;
    QTest::newRow("non-ASCII") << u"set name \u00e9"_s << u"set name \u00e9\r\n"_s;
#ifndef Q_OS_WIN // beyond Windows' ANSI code page
    QTest::newRow("beyond the BMP") << u"set name \U0001F600"_s << u"set name \U0001F600\r\n"_s;
#endif
    QTest::newRow("empty") << QString() << u"\r\n"_s;
}

// Copy script puts on the clipboard the text Save As writes, its line ends and the line end
// after it, and says so beside the caret.
void TestForm1Files::copyScriptCopiesWhatSaveAsWrites() {
    QFETCH(QString, script);
    QFETCH(QString, written);
    QTemporaryDir folder;
    editor()->buffer().SetText(script.toStdU16String());
    trigger("copyScript");
    QCOMPARE(QGuiApplication::clipboard()->text(), written);
    auto *note = editor()->findChild<QWidget *>("namePreview");
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->accessibleName(), u"Copied the script as Save As writes it."_s);
    window.dialog->choose(folder.filePath("saved.cfg"));
    trigger("save");
    QCOMPARE(readBytes(folder.filePath("saved.cfg")), TextCodec::forLocale().encode(written).bytes);
    QCOMPARE(text(), script); // the script itself stays as it was
}

// From the editor's context menu: the lines that run the file last saved, bound to F5.
void TestForm1Files::consoleLinesNameTheFileSaved() {
    QTemporaryDir folder;
    editor()->buffer().SetText(u"set name a\r\nwait 1\r\n");
    QGuiApplication::clipboard()->setText(u"before"_s);
    trigger("copyConsoleLines");
    auto *note = editor()->findChild<QWidget *>("namePreview");
    QCOMPARE(note->accessibleName(), u"Save the script first: the console lines name its file."_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
    for (const char *name : {"first.cfg", "my flash.cfg"}) {
        window.dialog->choose(folder.filePath(QString::fromLatin1(name)));
        trigger("save");
    }
    trigger("copyConsoleLines");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"exec my flash.cfg\r\nbind F5 \"exec my flash.cfg\"\r\n"_s);
    QCOMPARE(note->accessibleName(), u"Copied the console lines for my flash.cfg."_s);
}

QTEST_MAIN(TestForm1Files)
#include "test_form1_files.moc"
