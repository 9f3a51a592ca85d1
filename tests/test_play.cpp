// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Play: which name shows when, by a clock the test sets, and what the window says of the script.
#include "tests/design.h"
#include "tests/form1_fixture.h"
#include "tests/pixels.h"
#include "ui/play_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// The window's clock, and now below, count nanoseconds: at(600) sets 600,000,000, which at 10
// frames per second is where b's frames begin.
constexpr std::int64_t kMillisecond = 1'000'000;

// Frames: a 6, b 3, c none (never seen), d 1: ten frames, a second at 10 frames per second.
// The Play window the editor's command shows.
PlayWindow *shownPlay() {
    // Looks through the top-level widgets for the first visible PlayWindow and gives nullptr when
    // none is shown, which callers check with QVERIFY.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *play = qobject_cast<PlayWindow *>(widget); play && play->isVisible())
            return play;
    return nullptr;
}

// The "wait 50" comes before any name and counts in none of the ten frames. "^1" and "^2" count in
// a name's size but are not shown, so "^2dd" is 4 characters with 2 shown; c's "wait 0" means the
// clock goes from b straight to dd.
const std::u16string kScript =
    u"wait 50\r\nset name a\r\nwait 6\r\nset name b\r\nwait 3\r\nset name ^1c\r\nwait 0\r\n"
    u"set name ^2dd\r\nwait 1\r\n";

} // namespace

// init gives each test a fresh window that plays kScript at 10 frames per second with the clock at
// 0, and cleanup destroys it; tests that need the editor reset it first and build their own.
class TestPlay : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsEachNameInItsTime_data();
    void showsEachNameInItsTime();
    void wakesWhenTheNextNameIsDue_data();
    void wakesWhenTheNextNameIsDue();
    void aHugeWaitWakesNoOftenerThanTheFrames_data();
    void aHugeWaitWakesNoOftenerThanTheFrames();
    void sleepsWhileHiddenOrMinimised();
    void tellsTheStepTheSizeAndTheLength();
    void countsOneInTheSingular_data();
    void countsOneInTheSingular();
    void pauseHoldsTheName();
    void spaceTogglesWhereverTheFocusIs_data();
    void spaceTogglesWhereverTheFocusIs();
    void aNewRateGoesOnFromTheFrameReached();
    void saysWhenThereIsNoNameToPlay();
    void cutsAHugeName();
    void drawsANameAgainOnlyWhenItChanges_data();
    void drawsANameAgainOnlyWhenItChanges();
    void playsTheDefaultScriptForItsLength();
    void choosingItAgainPlaysAfresh();
    void fitsTheScriptToATime_data();
    void fitsTheScriptToATime();
    void copiesTheConsoleLinesForItsKey();
    void readsItsControlsByName_data();
    void readsItsControlsByName();

private:
    // The name is read through the accessible name of the child called "name".
    QString shown() const { return window->findChild<QWidget *>("name")->accessibleName(); }
    QString text(const char *label) const { return window->findChild<QLabel *>(label)->text(); }
    // What wakes the window for the next name.
    QTimer *next() const { return window->findChild<QTimer *>("next"); }
    // Sets the clock and calls refresh at once, so the window works out the name and its next wake
    // from the new time without any real waiting.
    void at(std::int64_t milliseconds) {
        now = milliseconds * kMillisecond;
        window->refresh();
    }

    // Read by the clock lambda that init hands the window, each time the window asks for the time.
    std::int64_t now = 0;
    std::unique_ptr<PlayWindow> window;
};

void TestPlay::init() {
    // The numbers of the program's English, as it takes the suite's C.UTF-8 at start.
    QLocale::setDefault(QLocale::c());
    now = 0;
    // The lambda captures this, so the window reads now as the tests change it.
    window = std::make_unique<PlayWindow>([this] { return now; });
    window->show();
    window->activateWindow();
    // Waits until the window is active, so that the tests' key clicks and focus reach it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->play(kScript);
    // At 10 frames per second a frame is 100 ms: a runs from 0 to 599 ms, b from 600 to 899, dd
    // from 900 to 999, and one loop is 1 s.
    window->findChild<QSpinBox *>("rate")->setValue(10);
}

void TestPlay::cleanup() {
    // Destroying the window each time keeps one test's window out of the next test.
    window.reset();
}

void TestPlay::showsEachNameInItsTime_data() {
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<QString>("name");
    QTest::newRow("the first at once") << 0 << u"a"_s;
    QTest::newRow("the first to its end") << 599 << u"a"_s;
    QTest::newRow("the second") << 600 << u"b"_s;
    QTest::newRow("the second to its end") << 899 << u"b"_s;
    // At 900 ms, c, which has no frames, is passed over for dd.
    QTest::newRow("one of no frames passed over") << 900 << u"dd"_s;
    QTest::newRow("the first again after the last") << 1000 << u"a"_s;
    // 10650 ms is ten loops plus 650 ms, inside b's 600 to 899.
    QTest::newRow("ten loops on") << 10650 << u"b"_s;
}

void TestPlay::showsEachNameInItsTime() {
    QFETCH(int, milliseconds);
    QFETCH(QString, name);
    at(milliseconds);
    QCOMPARE(shown(), name);
}

// It wakes when the next name is due by the clock, from any time in any loop: never sooner.
void TestPlay::wakesWhenTheNextNameIsDue_data() {
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<int>("wake"); // milliseconds on
    // The wake is the time left until the next name starts: 600 from 0, 600 - 250 = 350, 900 - 600
    // = 300, 1000 - 950 = 50, and 700 ms into the second loop 900 - 700 = 200.
    QTest::newRow("at the first name") << 0 << 600;
    QTest::newRow("within the first") << 250 << 350;
    QTest::newRow("at the second") << 600 << 300;
    QTest::newRow("at the last") << 950 << 50;
    QTest::newRow("after the first loop") << 1000 << 600;
    QTest::newRow("within the second loop") << 1700 << 200;
    // 650 ms into the eleventh loop, b ends at 900, which leaves 250 ms.
    QTest::newRow("ten loops on") << 10650 << 250;
}

void TestPlay::wakesWhenTheNextNameIsDue() {
    QFETCH(int, milliseconds);
    QFETCH(int, wake);
    at(milliseconds);
    QVERIFY(next()->isActive());
    QCOMPARE(next()->interval(), wake);
}

// A wait too long for any clock still wakes it no oftener than a frame: at 10 frames per second,
// 100 ms apart at the least.
void TestPlay::aHugeWaitWakesNoOftenerThanTheFrames_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("name");
    // 18446744073709551615 is 2^64 − 1, the largest unsigned 64-bit integer.
    QTest::newRow("the largest wait")
        << u"set name abc\r\nwait 18446744073709551615\r\n"_s << u"abc"_s;
    QTest::newRow("held past the largest")
        << u"set name abc\r\nwait 99999999999999999999999\r\n"_s << u"abc"_s;
    // 2^63 − 1, the largest std::int64_t.
    QTest::newRow("the largest signed wait")
        << u"set name abc\r\nwait 9223372036854775807\r\n"_s << u"abc"_s;
    // The second name is never reached, so abc stays.
    QTest::newRow("a second name after the largest wait")
        << u"set name abc\r\nwait 18446744073709551615\r\nset name d\r\nwait 1\r\n"_s << u"abc"_s;
}

void TestPlay::aHugeWaitWakesNoOftenerThanTheFrames() {
    QFETCH(QString, script);
    QFETCH(QString, name);
    window->play(script.toStdU16String());
    // The last time, 1e9 ms, is 1e15 ns in now, well within int64; at each time the first name
    // holds.
    for (const std::int64_t milliseconds : {0LL, 5'000LL, 1'000'000'000LL}) {
        at(milliseconds);
        QCOMPARE(shown(), name);
        QVERIFY(next()->isActive());
        QVERIFY2(next()->interval() >= 100, qPrintable(QString::number(next()->interval())));
    }
}

// Hidden or minimised, it does not wake at all; shown again, it goes on by the clock.
void TestPlay::sleepsWhileHiddenOrMinimised() {
    // init left the window shown and playing, so the timer is running.
    QVERIFY(next()->isActive());
    window->hide();
    QVERIFY(!next()->isActive());
    // The clock moves on while the window is hidden; shown again, the window sets its wake from
    // 300 ms, which puts b 300 ms on.
    at(300);
    QVERIFY(!next()->isActive());
    window->show();
    QVERIFY(next()->isActive());
    QCOMPARE(next()->interval(), 300);

    window->showMinimized();
    QVERIFY(!next()->isActive());
    // At 700 ms, b shows and ends at 900, so the wake is 200 ms.
    at(700);
    QVERIFY(!next()->isActive());
    window->showNormal();
    QCOMPARE(shown(), u"b"_s);
    QVERIFY(next()->isActive());
    QCOMPARE(next()->interval(), 200);
}

void TestPlay::tellsTheStepTheSizeAndTheLength() {
    // The step count includes c, which has no frames, so there are 4 steps; "1.00 s" is the 10
    // frames at 10 per second.
    QCOMPARE(text("step"), u"Step 1 of 4"_s);
    QCOMPARE(text("size"), u"1 character (1 shown)"_s);
    QCOMPARE(text("total"), u"4 names, 10 frames: 1.00 s at 10 frames per second"_s);
    at(950);
    QCOMPARE(text("step"), u"Step 4 of 4"_s);
    // At 950 ms, dd shows: "^2dd" is 4 characters, 2 of them shown.
    QCOMPARE(text("size"), u"4 characters (2 shown)"_s);
}

void TestPlay::countsOneInTheSingular_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("total");
    QTest::newRow("one of each") << u"set name a\r\nwait 1\r\n"_s << 1 << u"1 character (1 shown)"_s
                                 << u"1 name, 1 frame: 1.00 s at 1 frame per second"_s;
    // A script with no wait line has 0 frames and 0.00 s; "^1a" is 3 characters, 1 of them shown.
    QTest::newRow("one name of no frames")
        << u"set name ^1a\r\n"_s << 2 << u"3 characters (1 shown)"_s
        << u"1 name, 0 frames: 0.00 s at 2 frames per second"_s;
    QTest::newRow("two of each") << u"set name ab\r\nwait 1\r\nset name cd\r\nwait 1\r\n"_s << 2
                                 << u"2 characters (2 shown)"_s
                                 << u"2 names, 2 frames: 1.00 s at 2 frames per second"_s;
}

void TestPlay::countsOneInTheSingular() {
    QFETCH(QString, script);
    QFETCH(int, rate);
    QFETCH(QString, size);
    QFETCH(QString, total);
    // The rate is set before play, so the totals are worked out at that rate.
    window->findChild<QSpinBox *>("rate")->setValue(rate);
    window->play(script.toStdU16String());
    QCOMPARE(text("size"), size);
    QCOMPARE(text("total"), total);
}

void TestPlay::pauseHoldsTheName() {
    auto *pause = window->findChild<QPushButton *>("pause");
    QCOMPARE(pause->text(), u"Pause"_s);
    at(300);
    window->findChild<QSpinBox *>("rate")->setFocus();
    QTRY_VERIFY(QApplication::focusWidget());
    // The rate field has the focus, yet Space still pauses, here at 300 ms played.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // in the rate field
    QTRY_COMPARE(pause->text(), u"Play"_s); // a shortcut clicks once the button is seen down
    // The clock jumps 4.7 s while paused, and the name stays a.
    at(5000);
    QCOMPARE(shown(), u"a"_s);
    // Playing again at 5000 ms, with 300 ms of a already played, puts b at 5300.
    pause->click();
    at(5299); // 0.599 s played
    QCOMPARE(shown(), u"a"_s);
    at(5300);
    QCOMPARE(shown(), u"b"_s);
}

void TestPlay::spaceTogglesWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus"); // the control that has it, or none
    QTest::addColumn<bool>("playedAgain");
    // With no control focused, the key goes to the window itself.
    QTest::newRow("no control") << QString() << false;
    QTest::newRow("the rate field") << u"rate"_s << false;
    QTest::newRow("the button") << u"pause"_s << false;
    QTest::newRow("the time to fit") << u"fitTime"_s << false;
    QTest::newRow("the console key") << u"consoleKey"_s << false;
    QTest::newRow("set the waits") << u"setWaits"_s << false;
    // Pauses first, then plays the script afresh, which shows Pause again before the presses.
    QTest::newRow("played again while paused") << QString() << true;
}

// Space pauses and plays in turn, as often as it is pressed, whichever control has the focus, and
// goes on doing so once the script is played afresh.
void TestPlay::spaceTogglesWhereverTheFocusIs() {
    QFETCH(QString, focus);
    QFETCH(bool, playedAgain);
    auto *pause = window->findChild<QPushButton *>("pause");
    if (playedAgain) {
        QTest::keyClick(window.get(), Qt::Key_Space);
        QTRY_COMPARE(pause->text(), u"Play"_s);
        window->play(kScript);
        QCOMPARE(pause->text(), u"Pause"_s);
    }
    if (!focus.isEmpty()) {
        window->findChild<QWidget *>(focus)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), window->findChild<QWidget *>(focus));
    }
    // Falls back to the window when no widget has the focus.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    // An even number of presses leaves it playing, as it began.
    for (const QString &expected : {u"Play"_s, u"Pause"_s, u"Play"_s, u"Pause"_s}) {
        QTest::keyClick(target, Qt::Key_Space);
        QTRY_COMPARE(pause->text(), expected);
    }
    QTest::keyClick(target, Qt::Key_Space); // paused for a while: the name stays
    // The clock was still at 0 when paused, and 600 ms is when b would have started had it played
    // on.
    at(600);
    QCOMPARE(shown(), u"a"_s);
}

void TestPlay::aNewRateGoesOnFromTheFrameReached() {
    at(500); // frame 5 of "a"
    // Doubling the rate keeps frame 5 as reached and halves each frame to 50 ms, so the loop is
    // 0.50 s and frame 6, b's first, comes at 550 ms.
    window->findChild<QSpinBox *>("rate")->setValue(20);
    QCOMPARE(text("total"), u"4 names, 10 frames: 0.50 s at 20 frames per second"_s);
    QCOMPARE(shown(), u"a"_s);
    at(549);
    QCOMPARE(shown(), u"a"_s);
    at(550); // frame 6
    QCOMPARE(shown(), u"b"_s);
}

// A name of a megabyte shows its start, cut with "…"; its length is told whole.
void TestPlay::cutsAHugeName() {
    // 1 << 20 is 1048576 n's, and with "^1" the size tells 1048578 characters.
    window->play(u"set name ^1" + std::u16string(1 << 20, u'n') + u"\r\nwait 1\r\n");
    QVERIFY2(shown().startsWith(u"nnnn"_s) && shown().endsWith(u"\u2026"_s),
             qPrintable(shown().left(20)));
    // Only the start of the name is shown, at most 400 characters with the "…".
    QVERIFY2(shown().size() <= 400, qPrintable(QString::number(shown().size())));
    QCOMPARE(text("size"), u"1048578 characters (1048576 shown)"_s);
}

// The default script shows one name throughout: a step that shows the same name again leaves it
// as it is drawn, while the step's number changes.
void TestPlay::drawsANameAgainOnlyWhenItChanges_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("drawn");
    // Two steps of 6 and 4 frames, so the second begins at 600 ms.
    QTest::newRow("the same name")
        << u"set name ^1ab\r\nwait 6\r\nset name ^1ab\r\nwait 4\r\n"_s << false;
    // The same letters with another colour code count as a change, and the name is drawn again.
    QTest::newRow("the same letters in another colour")
        << u"set name ^1ab\r\nwait 6\r\nset name ^2ab\r\nwait 4\r\n"_s << true;
    QTest::newRow("another name") << u"set name ^1ab\r\nwait 6\r\nset name ^1ac\r\nwait 4\r\n"_s
                                  << true;
}

void TestPlay::drawsANameAgainOnlyWhenItChanges() {
    QFETCH(QString, script);
    QFETCH(bool, drawn);
    window->play(script.toStdU16String());
    // Lets the first drawing happen before the counter is installed, so it counts only the
    // painting after the step changes.
    QCoreApplication::processEvents();
    PaintCounter counter;
    window->findChild<QWidget *>("name")->installEventFilter(&counter);
    at(600);
    QCoreApplication::processEvents();
    QCOMPARE(text("step"), u"Step 2 of 2"_s);
    QCOMPARE(counter.paints > 0, drawn);
}

void TestPlay::saysWhenThereIsNoNameToPlay() {
    window->play(u"wait 10\r\n");
    // With no "set name" line, the name widget says so and every total is zero.
    QCOMPARE(shown(), u"No \u201cset name\u201d line to play."_s);
    QCOMPARE(text("total"), u"0 names, 0 frames: 0.00 s at 10 frames per second"_s);
}

void TestPlay::playsTheDefaultScriptForItsLength() {
    window->findChild<QSpinBox *>("rate")->setValue(60);
    std::u16string script;
    for (int i = 0; i < 10; ++i)
        script += i % 2 ? design::kDefaultStep : u"set name x\r\nwait 10\r\n";
    window->play(script);
    QCOMPARE(text("total"), u"10 names, 100 frames: 1.67 s at 60 frames per second"_s);
    // A loop is 100/60 s, 1666.67 ms, and step 2 starts at frame 10, 166.67 ms in: 1833 ms is
    // 166.33 ms into the second loop, still step 1, while 1834 is 167.33 ms in, step 2.
    at(1667 + 166); // a loop and a name on
    QCOMPARE(text("step"), u"Step 1 of 10"_s);
    at(1667 + 167);
    QCOMPARE(text("step"), u"Step 2 of 10"_s);
}

// From the editor's context menu: one window, which takes the script afresh each time.
void TestPlay::choosingItAgainPlaysAfresh() {
    // The window from init is destroyed, so the only PlayWindow is the editor's.
    window.reset();
    Form1Fixture main;
    main.make();
    main.editor()->buffer().SetText(u"set name one\r\nwait 1\r\n");
    main.trigger("playScript");
    const auto players = [] {
        QList<PlayWindow *> found;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *play = qobject_cast<PlayWindow *>(widget); play && play->isVisible())
                found << play;
        return found;
    };
    QCOMPARE(players().size(), 1);
    // The title " Play" begins with a space.
    QCOMPARE(players().first()->windowTitle(), u" Play"_s);
    // The last name has no wait line but still counts as a step, which makes 2 steps.
    main.editor()->buffer().SetText(u"set name two\r\nwait 1\r\nset name three\r\n");
    main.trigger("playScript");
    // The second trigger reuses the one window and starts the new script from its first step.
    QCOMPARE(players().size(), 1);
    QCOMPARE(players().first()->findChild<QWidget *>("name")->accessibleName(), u"two"_s);
    QCOMPARE(players().first()->findChild<QLabel *>("step")->text(), u"Step 1 of 2"_s);
    players().first()->close();
}

void TestPlay::fitsTheScriptToATime_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("total"); // once the waits are set; empty: no wait can be set
    // The created script has ten steps and 100 frames. At 30 per second, 4 s is 120 frames, 20
    // more than 100, and 120 frames over ten steps is a wait of 12.
    QTest::newRow("4 s at 30")
        << 30 << 4.0
        << u"It fits, 20 frames under the time. A wait of 12 for each step fits it. Steps of its wait that fit it: 12."_s
        << u"10 names, 120 frames: 4.00 s at 30 frames per second"_s;
    QTest::newRow("4 s at 60")
        << 60 << 4.0
        << u"It fits, 140 frames under the time. A wait of 24 for each step fits it. Steps of its wait that fit it: 24."_s
        << u"10 names, 240 frames: 4.00 s at 60 frames per second"_s;
    QTest::newRow("3.2 s at 125")
        << 125 << 3.2
        << u"It fits, 300 frames under the time. A wait of 40 for each step fits it. Steps of its wait that fit it: 40."_s
        << u"10 names, 400 frames: 3.20 s at 125 frames per second"_s;
    // 1.5 s at 60 is 90 frames, 10 fewer than the script's 100, and 90 over ten steps is 9.
    QTest::newRow("over at 60")
        << 60 << 1.5
        << u"It is 10 frames over the time. A wait of 9 for each step fits it. Steps of its wait that fit it: 9."_s
        << u"10 names, 90 frames: 1.50 s at 60 frames per second"_s;
    // 0.1 s at 60 is 6 frames, 94 fewer than 100, which is too few to give each of ten steps one
    // frame.
    QTest::newRow("too short for a frame each")
        << 60 << 0.1 << u"It is 94 frames over the time. No wait of one frame or more fits it."_s
        << QString();
}

// The default script, fitted to the time: its wait lines take the wait Play tells, the total is
// the time to the frame, and Ctrl+Z takes the change back at once.
void TestPlay::fitsTheScriptToATime() {
    QFETCH(int, rate);
    QFETCH(double, seconds);
    QFETCH(QString, told);
    QFETCH(QString, total);
    window.reset();
    Form1Fixture main;
    main.make();
    main.form->show();
    main.trigger("create");
    // The created text is kept to check that one Ctrl+Z brings it back.
    const QString created = main.text();
    main.trigger("playScript");
    auto *play = shownPlay();
    QVERIFY(play);
    play->findChild<QSpinBox *>("rate")->setValue(rate);
    play->findChild<QDoubleSpinBox *>("fitTime")->setValue(seconds);
    QCOMPARE(play->findChild<QLabel *>("fit")->text(), told);
    auto *setWaits = play->findChild<QPushButton *>("setWaits");
    // Set the waits is enabled only when some wait of one frame or more fits.
    QCOMPARE(setWaits->isEnabled(), !total.isEmpty());
    if (!total.isEmpty()) {
        setWaits->click();
        QCOMPARE(play->findChild<QLabel *>("total")->text(), total);
        QVERIFY(main.text() != created);
        main.editor()->setFocus();
        // One Ctrl+Z in the editor takes back every wait set.
        QTest::keyClick(main.editor(), Qt::Key_Z, Qt::ControlModifier);
    }
    // Where no wait could be set, the text must still be as created, with no undo.
    QCOMPARE(main.text(), created);
    play->close();
}

// Play's console lines: for the key typed, of the file last saved; none before a save.
void TestPlay::copiesTheConsoleLinesForItsKey() {
    window.reset();
    QTemporaryDir folder;
    Form1Fixture main;
    main.make();
    main.form->show();
    main.editor()->buffer().SetText(u"set name a\r\nwait 1\r\n");
    main.trigger("playScript");
    auto *play = shownPlay();
    QVERIFY(play);
    QCOMPARE(play->findChild<QLineEdit *>("consoleKey")->text(), u"F5"_s);
    // Seeds the clipboard to show that a copy before any save leaves it alone.
    QGuiApplication::clipboard()->setText(u"before"_s);
    auto *copy = play->findChild<QPushButton *>("copyConsoleLines");
    copy->click();
    QCOMPARE(play->findChild<QLabel *>("console")->text(),
             u"Save the script first: the console lines name its file."_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s);
    // The script is saved as flash.cfg in the temporary folder.
    main.dialog->choose(folder.filePath("flash.cfg"));
    main.trigger("save");
    play->findChild<QLineEdit *>("consoleKey")->setText(u"F9"_s);
    copy->click();
    // The lines name the file without its folder, bind the key typed, and end each line with CR
    // LF.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"exec flash.cfg\r\nbind F9 \"exec flash.cfg\"\r\n"_s);
    QCOMPARE(play->findChild<QLabel *>("console")->text(),
             u"Copied the console lines for flash.cfg."_s);
    // The key chosen stays for the editor's command, and for Play opened again.
    QGuiApplication::clipboard()->clear();
    main.trigger("copyConsoleLines");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"exec flash.cfg\r\nbind F9 \"exec flash.cfg\"\r\n"_s);
    play->close();
    main.trigger("playScript");
    QCOMPARE(shownPlay()->findChild<QLineEdit *>("consoleKey")->text(), u"F9"_s);
    shownPlay()->close();
}

void TestPlay::readsItsControlsByName_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name"); // as a screen reader reads it
    QTest::newRow("time to fit") << u"fitTime"_s << u"Time to fit, in seconds"_s;
    QTest::newRow("set the waits") << u"setWaits"_s << u"Set the waits"_s;
    QTest::newRow("console key") << u"consoleKey"_s << u"Console key"_s;
    QTest::newRow("copy console lines") << u"copyConsoleLines"_s << u"Copy console lines"_s;
}

void TestPlay::readsItsControlsByName() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    // The name a screen reader gets, through Qt's accessibility interface for the control.
    QAccessibleInterface *read =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(control));
    QVERIFY(read);
    QCOMPARE(read->text(QAccessible::Name), name);
}

// QTEST_MAIN makes a QApplication, which the windows need.
QTEST_MAIN(TestPlay)
#include "test_play.moc"
