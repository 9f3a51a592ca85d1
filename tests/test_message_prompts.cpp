// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_prompts.h"
#include "tests/file_fixture.h"
#include "tests/modal_dialog.h"
#include "tests/pixels.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace vexlume;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(vexlume::SaveChoice)

// What the desktop's prompts show over a window: the wait cursor and the progress window while
// work runs, and the question asked before a script that is not saved goes.
class TestMessagePrompts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void desktopPromptsShowTheWaitCursor();
    void desktopProgressShowsAfterHalfASecondAndCancels();
    void desktopAsksWithSaveDiscardAndCancel_data();
    void desktopAsksWithSaveDiscardAndCancel();
    void desktopStaysBusyThroughAnOpenAnsweredYes();

private:
    std::unique_ptr<QWidget> window; // what the prompts stand over
};

void TestMessagePrompts::init() {
    window = std::make_unique<QWidget>();
    window->resize(401, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestMessagePrompts::cleanup() {
    window.reset();
}

// What the window shows while Open, Save As or Create script works.
void TestMessagePrompts::desktopPromptsShowTheWaitCursor() {
    MessagePrompts prompts(window.get());
    prompts.setBusy(true);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    prompts.setBusy(false);
    QVERIFY(!QApplication::overrideCursor());
}

// Work expected to take more than half a second shows a progress window over the main window;
// work done sooner shows none. The main window repaints meanwhile, and Cancel stops the work.
void TestMessagePrompts::desktopProgressShowsAfterHalfASecondAndCancels() {
    PaintCounter counter;
    window->installEventFilter(&counter);
    const auto shown = [this] {
        auto *dialog = window->findChild<QProgressDialog *>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    const std::u16string_view what = u"Adding the file to the script\u2026";
    MessagePrompts prompts(window.get());

    prompts.setBusy(true); // a tenth of a second in all
    window->update();
    for (int done = 10; done <= 100; done += 10) {
        QTest::qSleep(10);
        QVERIFY(prompts.progress(u"Open File", what, done, 100));
    }
    QVERIFY(!shown());
    QVERIFY2(counter.paints > 0, "the window did not repaint during the work");
    prompts.setBusy(false);

    prompts.setBusy(true); // a few seconds in all
    QElapsedTimer clock;
    clock.start();
    for (int done = 1; clock.elapsed() < 1000 && !shown(); ++done) {
        QTest::qSleep(20);
        QVERIFY(prompts.progress(u"Open File", what, done, 200));
    }
    QProgressDialog *dialog = shown();
    QVERIFY2(dialog, "no progress window within a second");
    QCOMPARE(dialog->labelText(), u"Adding the file to the script\u2026"_s);
    QCOMPARE(dialog->windowTitle(), u"Open File"_s);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    auto *cancel = dialog->findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), "Cancel");
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!prompts.progress(u"Open File", what, 199, 200));
    prompts.setBusy(false);
    QVERIFY(!window->findChild<QProgressDialog *>());
}

void TestMessagePrompts::desktopAsksWithSaveDiscardAndCancel_data() {
    QTest::addColumn<int>("button"); // 0: Escape
    QTest::addColumn<SaveChoice>("choice");
    QTest::newRow("Save") << int(QMessageBox::Save) << SaveChoice::Save;
    QTest::newRow("Discard") << int(QMessageBox::Discard) << SaveChoice::Discard;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << SaveChoice::Cancel;
    QTest::newRow("Escape") << 0 << SaveChoice::Cancel;
}

// The question as the desktop asks it, over the window: Save first and the default.
void TestMessagePrompts::desktopAsksWithSaveDiscardAndCancel() {
    QFETCH(int, button);
    QFETCH(SaveChoice, choice);
    const QString message = u"The script has changes that were not saved."_s;
    MessagePrompts prompts(window.get());
    QString title, text;
    QWidget *parent = nullptr;
    QMessageBox::StandardButtons buttons;
    bool saveIsTheDefault = false;
    whenModal<QMessageBox>(this, [&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        parent = box->parentWidget();
        buttons = box->standardButtons();
        saveIsTheDefault = box->defaultButton() == box->button(QMessageBox::Save);
        if (button == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(prompts.askToSave(u"Close", message.toStdU16String()), choice);
    QCOMPARE(title, u"Close"_s);
    QCOMPARE(text, message);
    QCOMPARE(parent, window.get());
    QCOMPARE(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QVERIFY(saveIsTheDefault);
}

namespace {

// The desktop's prompts, with what the program showed each time the work told how far it had
// come.
class WatchedPrompts final : public Prompts {
public:
    explicit WatchedPrompts(QWidget *window)
        : desktop_(window) {}

    void error(std::u16string_view title, std::u16string_view message) override {
        desktop_.error(title, message);
    }
    void warning(std::u16string_view title, std::u16string_view message) override {
        desktop_.warning(title, message);
    }
    bool confirm(std::u16string_view title, std::u16string_view message) override {
        return desktop_.confirm(title, message);
    }
    bool confirmYes(std::u16string_view title, std::u16string_view message) override {
        ++questions;
        return desktop_.confirmYes(title, message);
    }
    SaveChoice askToSave(std::u16string_view title, std::u16string_view message) override {
        return desktop_.askToSave(title, message);
    }
    void setBusy(bool busy) override { desktop_.setBusy(busy); }
    bool progress(std::u16string_view title, std::u16string_view what, std::int64_t done,
                  std::int64_t total) override {
        const QCursor *cursor = QApplication::overrideCursor();
        cursors << (cursor ? cursor->shape() : Qt::ArrowCursor);
        return desktop_.progress(title, what, done, total);
    }

    int questions = 0;
    QList<Qt::CursorShape> cursors; // the program's cursor at each progress told

private:
    MessagePrompts desktop_;
};

} // namespace

// A long Open of bytes that are not text asks first, with the wait cursor gone; once the user
// answers Yes the rest of the work is busy again to its end, and nothing of it stays after.
void TestMessagePrompts::desktopStaysBusyThroughAnOpenAnsweredYes() {
    QTemporaryDir folder;
    const QString path = folder.filePath("odd.cfg");
    writeBytes(path, QByteArray("a\r\n").repeated(1'500'000) + "\xff\r\n");
    ScriptedDialog dialog;
    dialog.choose(path);
    // UTF-8, where the byte 0xFF is no text (Windows' ANSI code page holds it: "ÿ").
    QtTextFiles files(TextCodec("UTF-8"));
    WatchedPrompts prompts(window.get());
    MemoryScriptBuffer editor;
    bool askedWhileBusy = true;
    whenModal<QMessageBox>(this, [&](QMessageBox *box) {
        askedWhileBusy = QApplication::overrideCursor() != nullptr;
        box->button(QMessageBox::Yes)->click();
    });
    QCOMPARE(OpenScriptFile(editor, {dialog, files, prompts}), FileOutcome::Done);
    QCOMPARE(prompts.questions, 1);
    QVERIFY(!askedWhileBusy);
    QCOMPARE(editor.length(), std::size_t{4'500'003});
    QVERIFY2(prompts.cursors.size() >= 2, "the work told no progress");
    for (const Qt::CursorShape shape : prompts.cursors)
        QVERIFY2(shape == Qt::WaitCursor || shape == Qt::BusyCursor, "not busy while it worked");
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!window->findChild<QProgressDialog *>());
}

QTEST_MAIN(TestMessagePrompts)
#include "test_message_prompts.moc"
