// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_prompts.h"
#include "tests/pixels.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace vexlume;
using namespace Qt::StringLiterals;

// What the desktop's prompts show over a window while work runs: the wait cursor and the
// progress window.
class TestMessagePrompts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void desktopPromptsShowTheWaitCursor();
    void desktopProgressShowsAfterHalfASecondAndCancels();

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
        QVERIFY(prompts.progress(what, done, 100));
    }
    QVERIFY(!shown());
    QVERIFY2(counter.paints > 0, "the window did not repaint during the work");
    prompts.setBusy(false);

    prompts.setBusy(true); // a few seconds in all
    QElapsedTimer clock;
    clock.start();
    for (int done = 1; clock.elapsed() < 1000 && !shown(); ++done) {
        QTest::qSleep(20);
        QVERIFY(prompts.progress(what, done, 200));
    }
    QProgressDialog *dialog = shown();
    QVERIFY2(dialog, "no progress window within a second");
    QCOMPARE(dialog->labelText(), u"Adding the file to the script\u2026"_s);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    auto *cancel = dialog->findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), "Cancel");
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!prompts.progress(what, 199, 200));
    prompts.setBusy(false);
    QVERIFY(!window->findChild<QProgressDialog *>());
}

QTEST_MAIN(TestMessagePrompts)
#include "test_message_prompts.moc"
