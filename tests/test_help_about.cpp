// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/form1_fixture.h"
#include "tests/pixels.h"
#include "ui/form2.h"
#include "ui/form3.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace vexlume;
using namespace Qt::StringLiterals;

// Unlike the Form1Cases tests, this class owns its Form1Fixture and shows the main window itself
// in init.
class TestHelpAbout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programEndsWithItsLastWindow();
    void helpTwiceGivesOneWindow();
    void reopenedHelpDiscardsEdits();
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();
    void helpTextHasItsThreeParagraphs();
    void helpIsRedOnBlack();
    void aboutShowsTitleVersionAndCredits_data();
    void aboutShowsTitleVersionAndCredits();
    void aboutCaptionsHaveTheirFontsAndColours_data();
    void aboutCaptionsHaveTheirFontsAndColours();

private:
    // Only visible top-level widgets of the given type are counted. A Help or About window that
    // has been closed but not yet deleted does not count.
    template <typename Window> QList<Window *> windows() const {
        QList<Window *> found;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
                found << window;
        return found;
    }
    // Triggers the Help "contents" action and returns the single visible help window. It returns
    // nullptr when there are none or more than one, so a duplicate window makes the callers'
    // checks fail.
    Form3 *showHelp() {
        form->findChild<QAction *>("contents")->trigger();
        const QList<Form3 *> shown = windows<Form3>();
        return shown.size() == 1 ? shown.first() : nullptr;
    }
    static QString helpText(Form3 *help) {
        return QString::fromStdU16String(help->findChild<ScriptEditor *>("Text1")->buffer().Text());
    }

    // form borrows the fixture's window. It is set in init and valid only until cleanup destroys
    // the fixture.
    Form1Fixture window;
    Form1 *form = nullptr;
};

void TestHelpAbout::init() {
    window.make();
    form = window.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// After the fixture is destroyed, this waits until no Help or About window is visible. Otherwise
// windows<>() in the next case could count a window left over from this one.
void TestHelpAbout::cleanup() {
    window.destroy();
    QTRY_VERIFY(windows<Form3>().isEmpty() && windows<Form2>().isEmpty());
}

void TestHelpAbout::helpTwiceGivesOneWindow() {
    Form3 *help = showHelp();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), " Help");
    QCOMPARE(help->size(), QSize(354, 296));
    QVERIFY(!help->windowIcon().isNull());
    // Triggering Help again returns the same window instead of opening a second one. Triggering
    // About twice likewise yields one About window, and the Help count stays at one.
    QCOMPARE(showHelp(), help);

    form->findChild<QAction *>("about")->trigger();
    form->findChild<QAction *>("about")->trigger();
    QCOMPARE(windows<Form2>().size(), 1);
    QCOMPARE(windows<Form2>().first()->windowTitle(), " About");
    QCOMPARE(windows<Form3>().size(), 1);
}

void TestHelpAbout::escapeClosesTheWindow_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Help, its text focused") << u"contents"_s;
    QTest::newRow("About") << u"about"_s;
}

void TestHelpAbout::escapeClosesTheWindow() {
    QFETCH(QString, item);
    form->findChild<QAction *>(item)->trigger();
    QWidget *shown = QApplication::activeWindow();
    // The active window may change only after the event loop runs. The loop therefore keeps
    // reading it until a window other than the main one is active.
    QTRY_VERIFY((shown = QApplication::activeWindow()) && shown != form);
    // Escape goes to the focused widget, the help text in the Help row, and falls back to the
    // window itself when nothing has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown,
                    Qt::Key_Escape);
    QTRY_VERIFY(!shown->isVisible());
    QVERIFY(form->isVisible());
}

void TestHelpAbout::reopenedHelpDiscardsEdits() {
    Form3 *help = showHelp();
    const QString original = helpText(help);
    auto *text = help->findChild<ScriptEditor *>("Text1");
    text->buffer().SetSelStart(0);
    text->buffer().SetSelText(u"my notes ");
    // Showing Help while it is open keeps the edit. Only after a close, awaited until no help
    // window is visible, does a new showing bring back the original text.
    QCOMPARE(showHelp(), help); // showing it again keeps the edit
    QVERIFY(helpText(help).startsWith("my notes "));

    help->close();
    QTRY_VERIFY(windows<Form3>().isEmpty());
    help = showHelp();
    QVERIFY(help);
    QCOMPARE(helpText(help), original);
}

void TestHelpAbout::helpTextHasItsThreeParagraphs() {
    Form3 *help = showHelp();
    // The paragraphs are separated by blank lines ("\r\n\r\n"). Exactly three must come out, with
    // no line break left inside any of them, and the caret starts at offset 0.
    const QStringList paragraphs = helpText(help).split("\r\n\r\n");
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY(paragraphs[0].startsWith("I made Vexlume 2 Flashing Name Maker not only for myself,"));
    QVERIFY(paragraphs[1].startsWith("Some might ask what does this do."));
    QVERIFY(paragraphs[2].startsWith("To Start - "));
    for (const QString &paragraph : paragraphs)
        QVERIFY(!paragraph.contains('\r') && !paragraph.contains('\n'));
    QVERIFY(paragraphs[2].contains("Version 1.0"));
    QCOMPARE(help->findChild<ScriptEditor *>("Text1")->buffer().SelStart(), std::size_t{0});
}

// The help text is red on black, and so is the window around it.
void TestHelpAbout::helpIsRedOnBlack() {
    Form3 *help = showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(pixel(shot(help), 3, 3), QColor(Qt::black));
    auto *text = help->findChild<ScriptEditor *>("Text1");
    // The focus is cleared so no caret appears in the shot.
    text->clearFocus(); // no caret in the picture
    const QImage shown = shot(text->viewport());
    const QList<int> red = inkedRows(shown, shadeOf(Qt::red));
    QVERIFY(textLines(red) > 3);
    // Every row that is not black must be one of the red rows, so nothing is drawn in any other
    // colour. More than three lines of red text are required.
    QCOMPARE(inkedRows(shown, [](QColor c) { return c != Qt::black; }), red);
    // Beside the text, above its first line (or on it, where the font's ascent fills the top row).
    QCOMPARE(pixel(shown, shown.width() - 2, std::max(red.first() - 1, 0)), QColor(Qt::black));
}

void TestHelpAbout::aboutShowsTitleVersionAndCredits_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("title") << u"Label1"_s
                           << u"Vexlume Flashing Name                    Script Maker"_s
                           << QRect(8, 16, 289, 57);
    QTest::newRow("version") << u"Label2"_s << u"Version 1.0"_s << QRect(96, 72, 97, 25);
    QTest::newRow("credit") << u"Label3"_s << u"Created By: "_s << QRect(80, 104, 137, 17);
    QTest::newRow("email") << u"Label4"_s << u"Email: "_s << QRect(80, 120, 145, 17);
    QTest::newRow("AIM") << u"Label5"_s << u"AIM: "_s << QRect(80, 136, 137, 17);
    QTest::newRow("MSN") << u"Label6"_s << u"MSN: "_s << QRect(80, 152, 137, 17);
}

void TestHelpAbout::aboutShowsTitleVersionAndCredits() {
    QFETCH(QString, label);
    QFETCH(QString, opening);
    QFETCH(QRect, geometry);
    form->findChild<QAction *>("about")->trigger();
    const auto *caption = windows<Form2>().value(0)->findChild<QLabel *>(label);
    QVERIFY(caption);
    QVERIFY2(caption->text().startsWith(opening), qPrintable(caption->text()));
    QCOMPARE(caption->geometry(), geometry);
    // Any caption that contains '@' must end in one of the two reserved example domains.
    if (caption->text().contains('@'))
        QVERIFY(caption->text().endsWith("@example.com") ||
                caption->text().endsWith("@example.org"));
}

void TestHelpAbout::aboutCaptionsHaveTheirFontsAndColours_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("points"); // 0: the window's own font
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("lines");
    QTest::newRow("title") << u"Label1"_s << 13.5 << QColor(0xFF, 0, 0) << 2;
    QTest::newRow("version") << u"Label2"_s << 12.0 << QColor(0, 0, 0xFF) << 1;
    QTest::newRow("credit") << u"Label3"_s << 0.0 << QColor(0xFF, 0, 0) << 1;
    QTest::newRow("email") << u"Label4"_s << 0.0 << QColor(0xFF, 0, 0) << 1;
    QTest::newRow("AIM") << u"Label5"_s << 0.0 << QColor(0xFF, 0, 0) << 1;
    QTest::newRow("MSN") << u"Label6"_s << 0.0 << QColor(0xFF, 0, 0) << 1;
}

// Title and version in bold "MS Sans Serif" of their sizes, the rest in the window's font; every
// caption in its colour on black; the title on two lines, "Script Maker" on the second.
void TestHelpAbout::aboutCaptionsHaveTheirFontsAndColours() {
    QFETCH(QString, label);
    QFETCH(double, points);
    QFETCH(QColor, colour);
    QFETCH(int, lines);
    form->findChild<QAction *>("about")->trigger();
    Form2 *about = windows<Form2>().value(0);
    QVERIFY(about);
    auto *caption = about->findChild<QLabel *>(label);
    QVERIFY(caption);
    // A size of 0 in the data means the caption must use exactly the About window's font.
    // Otherwise the family, point size and bold are checked one by one.
    if (points == 0) {
        QCOMPARE(caption->font(), about->font());
    } else {
        QCOMPARE(caption->font().family(), "MS Sans Serif");
        QCOMPARE(caption->font().pointSizeF(), points);
        QVERIFY(caption->font().bold());
    }
    const QImage shown = shot(caption);
    // The bottom-right corner must be the black background. All non-black rows must be rows of the
    // caption's colour, and those rows must make up the expected number of text lines.
    QCOMPARE(pixel(shown, shown.width() - 1, shown.height() - 1), QColor(Qt::black));
    const QList<int> inked = inkedRows(shown, shadeOf(colour));
    QCOMPARE(inkedRows(shown, [](QColor c) { return c != Qt::black; }), inked);
    QCOMPARE(textLines(inked), lines);
}

// Runs the real event loop, which ends only when the program would; the tests after it run on.
void TestHelpAbout::programEndsWithItsLastWindow() {
    Form3 *help = showHelp();
    bool helpOutlivedTheMainWindow = false;
    // The main window is closed once the loop runs. 100 ms later the help window must still be
    // visible, and then it is closed too. The lambdas capture locals by reference, which is sound
    // here only because exec() blocks until the loop ends.
    QTimer::singleShot(0, form, [&] {
        form->close();
        QTimer::singleShot(100, help, [&] {
            helpOutlivedTheMainWindow = help->isVisible();
            help->close();
        });
    });
    // If the loop never ends, this guard quits it with 1 after 10 seconds, which fails the
    // comparison with 0.
    QTimer::singleShot(10'000, qApp, [] { QCoreApplication::exit(1); }); // in case it never ends
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(helpOutlivedTheMainWindow);
}

QTEST_MAIN(TestHelpAbout)
#include "test_help_about.moc"
