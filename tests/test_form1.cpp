// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop_services.h"
#include "platform/message_prompts.h"
#include "platform/picture_box.h"
#include "tests/design.h"
#include "tests/file_fixture.h"
#include "tests/form1_fixture.h"
#include "tests/pixels.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// The dark grey a name's preview shows the name on.
const QColor kNameGrey(0x30, 0x30, 0x30);

// Counts the paints of the widgets it watches.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsReadyToType();
    void placesEveryControl_data();
    void placesEveryControl();
    void enlargingMovesNothing();
    void hasTheMenusAsLaidOut();
    void createsTheScriptFromTheFields_data();
    void createsTheScriptFromTheFields();
    void desktopPromptsShowTheWaitCursor();
    void desktopProgressShowsAfterHalfASecondAndCancels();
    void longOpenIsOneUndo();
    void tabAndShiftTabWalkTheKeyboardOrder();
    void swatchPutsItsCodeAtTheCaret_data();
    void swatchPutsItsCodeAtTheCaret();
    void swatchShowsTheFocusAndTheMouse_data() { swatchPutsItsCodeAtTheCaret_data(); }
    void swatchShowsTheFocusAndTheMouse();
    void enterClicksAFocusedSwatch_data();
    void enterClicksAFocusedSwatch();
    void bannerDoesNothing();
    void bannerMatchesTheScreen();
    void swatchClickLeavesTheFocus();
    void restingOnANameShowsItsColours();
    void swatchClickShowsTheCaretLine();
    void codeInsideTheCommandWarns_data();
    void codeInsideTheCommandWarns();
    void previewNeverGetsInTheWay();
    void previewStaysWhileANameIsColoured();
    void lettersHaveALightOutline_data();
    void lettersHaveALightOutline();
    void fieldsKeepLongText();
    void editorIsRedOnBlackAndWrapsLongLines();
    void windowAndFramesHaveTheirColours();
    void swatchReplacesASelectAll();
    void clearsAndClearsTheSelection();
    void undoBringsBackAClearedScript();
    void redoTakesBothKeys_data();
    void redoTakesBothKeys();
    void refusesStepsOutOfRange();
    void fileCommandsShowTheRealDialog_data();
    void fileCommandsShowTheRealDialog();
    void openAppendsTheChosenFile();
    void failedSaveKeepsTheScript();
    void opensTheFilesItIsGiven();
    void readsTheFilesGivenOnceItIsPainted();
    void keepsAByteOrderMarkThroughOpenAndSave();
    void dropOpensFilesAndInsertsText_data();
    void dropOpensFilesAndInsertsText();

private:
    QString text() const { return window.text(); }
    ScriptEditor *editor() const { return window.editor(); }
    QLineEdit *field(const char *name) const { return form->findChild<QLineEdit *>(name); }
    void trigger(const char *action) const { window.trigger(action); }
    QWidget *preview() const;
    QRect onScreen(long position) const;

    Form1Fixture window;
    Form1 *form = nullptr;
};

void TestForm1::init() {
    window.make();
    form = window.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestForm1::cleanup() {
    window.destroy();
    form = nullptr;
}

void TestForm1::startsReadyToType() {
    QCOMPARE(form->windowTitle(), "  Vexlume 2 Flashing Name Script Maker");
    QCOMPARE(form->centralWidget()->size(), QSize(design::pixels(design::kClientWidthTwips),
                                                  design::pixels(design::kClientHeightTwips)));
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(text().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), editor());
    QCOMPARE(field("Text2")->text(), "-=ZOK=-");
    QCOMPARE(field("Text3")->text(), "Quillo-");
    QCOMPARE(field("Text4")->text(), "10");
    QCOMPARE(field("Text5")->text(), "10");
}

// The keyboard order from the start, with real key presses: the editor, the four fields with the
// banner between Steps and Wait, the ten swatches, and round again; Shift+Tab walks it back.
void TestForm1::tabAndShiftTabWalkTheKeyboardOrder() {
    const QStringList order{"Text2",    "Text3",     "Text4",     "Picture1",
                            "Text5",    "Picture2",  "Picture3",  "Picture4",
                            "Picture5", "Picture6",  "Picture7",  "Picture8",
                            "Picture9", "Picture10", "Picture11", "Text1"};
    QTRY_COMPARE(QApplication::focusWidget(), editor());
    const auto press = [](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        return QApplication::focusWidget()->objectName();
    };
    QStringList forward, backward;
    for (qsizetype i = 0; i < order.size(); ++i)
        forward << press(Qt::NoModifier);
    for (qsizetype i = 0; i < order.size(); ++i)
        backward.prepend(press(Qt::ShiftModifier));
    QCOMPARE(forward, order);
    QCOMPARE(backward, QStringList{"Text1"} + order.mid(0, order.size() - 1));
    QVERIFY(text().isEmpty()); // no tab was typed on the way
}

void TestForm1::placesEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("banner") << u"Picture1"_s << u"client"_s << QRect(0, 0, 401, 145) << u""_s;
    QTest::newRow("options") << u"Frame1"_s << u"client"_s << QRect(8, 208, 385, 73)
                             << u"Vexlume Script Maker Options"_s;
    QTest::newRow("clan tag frame")
        << u"Frame3"_s << u"Frame1"_s << QRect(8, 24, 89, 41) << u"Clan tag"_s;
    QTest::newRow("clan tag") << u"Text2"_s << u"Frame3"_s << QRect(8, 16, 73, 19) << u""_s;
    QTest::newRow("name frame") << u"Frame2"_s << u"Frame1"_s << QRect(104, 24, 89, 41)
                                << u"Name"_s;
    QTest::newRow("name") << u"Text3"_s << u"Frame2"_s << QRect(8, 16, 73, 19) << u""_s;
    QTest::newRow("steps frame") << u"Frame4"_s << u"Frame1"_s << QRect(200, 24, 89, 41)
                                 << u"Steps"_s;
    QTest::newRow("steps") << u"Text4"_s << u"Frame4"_s << QRect(8, 16, 73, 19) << u""_s;
    QTest::newRow("wait frame") << u"Frame5"_s << u"Frame1"_s << QRect(296, 24, 81, 41)
                                << u"Wait"_s;
    QTest::newRow("wait") << u"Text5"_s << u"Frame5"_s << QRect(8, 16, 65, 19) << u""_s;
    const design::Area &editor = design::kEditorTwips;
    QTest::newRow("editor") << u"Text1"_s << u"client"_s
                            << QRect(design::pixels(editor.left), design::pixels(editor.top),
                                     design::pixels(editor.width), design::pixels(editor.height))
                            << u""_s;
    const int size = design::pixels(design::kSwatchSizeTwips);
    for (const design::Swatch &swatch : design::kSwatches)
        QTest::newRow(swatch.control) << QString::fromLatin1(swatch.control) << u"client"_s
                                      << QRect(design::pixels(swatch.leftTwips),
                                               design::pixels(design::kSwatchTopTwips), size, size)
                                      << u""_s;
}

void TestForm1::placesEveryControl() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    const QWidget *control = form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QCOMPARE(frame->title(), caption);
        QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
}

void TestForm1::enlargingMovesNothing() {
    const QRect before = editor()->geometry();
    form->resize(form->size() + QSize(300, 200));
    QTRY_COMPARE(form->centralWidget()->width(), 699);
    QCOMPARE(editor()->geometry(), before);
}

void TestForm1::hasTheMenusAsLaidOut() {
    const QList<QPair<QString, QStringList>> expected{
        {"File", {"Open:Open", "save:Save As"}},
        {"Edit",
         {"select:Select all", "clear:Clear", "clear2:Clear selected", "create:Create script"}},
        {"Help", {"contents:Help", "about:About"}},
    };
    const QList<QAction *> menus = form->menuBar()->actions();
    QCOMPARE(menus.size(), expected.size());
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const QMenu *menu = menus[m]->menu();
        QCOMPARE(menu->objectName(), expected[m].first);
        QCOMPARE(menu->title(), expected[m].first);
        QStringList items;
        for (const QAction *item : menu->actions()) {
            items << item->objectName() + ':' + item->text();
            QVERIFY(item->shortcut().isEmpty());
        }
        QCOMPARE(items, expected[m].second);
    }
}

void TestForm1::createsTheScriptFromTheFields_data() {
    QTest::addColumn<QString>("clanTag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("wait");
    QTest::addColumn<QString>("step"); // the two lines each step writes
    QTest::addColumn<int>("count");
    const auto row = [](const char *name, const char *clanTag, const char *player,
                        const char *steps, const char *wait, const char *step, int count) {
        QTest::newRow(name) << QString::fromUtf8(clanTag) << QString::fromUtf8(player)
                            << QString::fromUtf8(steps) << QString::fromUtf8(wait)
                            << QString::fromUtf8(step) << count;
    };
    row("defaults", "-=ZOK=-", "Quillo-", "10", "10", design::kDefaultStepBytes, 10);
    row("edited", "", "Ace", "3", "25", "set name Ace\r\nwait 25\r\n", 3);
    row("typed with spaces", "[X] ", "b c", " 2 ", "", "set name [X] b c\r\nwait \r\n", 2);
    row("no steps", "a", "b", "0", "1", "", 0);
}

void TestForm1::createsTheScriptFromTheFields() {
    QFETCH(QString, clanTag);
    QFETCH(QString, name);
    QFETCH(QString, steps);
    QFETCH(QString, wait);
    QFETCH(QString, step);
    QFETCH(int, count);

    const QList<QPair<const char *, QString>> typed{
        {"Text2", clanTag}, {"Text3", name}, {"Text4", steps}, {"Text5", wait}};
    for (const auto &[fieldName, value] : typed) {
        QLineEdit *edit = field(fieldName);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, value);
        QCOMPARE(edit->text(), value);
    }
    trigger("create");
    QCOMPARE(text(), step.repeated(count));
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{0});
    QCOMPARE(window.prompts->busyTimes, 1);
    QVERIFY(!window.prompts->busy);
}

// What the window shows while Open, Save As or Create script works.
void TestForm1::desktopPromptsShowTheWaitCursor() {
    MessagePrompts prompts(form);
    prompts.setBusy(true);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    prompts.setBusy(false);
    QVERIFY(!QApplication::overrideCursor());
}

// Work expected to take more than half a second shows a progress window over the main window;
// work done sooner shows none. The main window repaints meanwhile, and Cancel stops the work.
void TestForm1::desktopProgressShowsAfterHalfASecondAndCancels() {
    PaintCounter counter;
    form->centralWidget()->installEventFilter(&counter);
    const auto shown = [this] {
        auto *dialog = form->findChild<QProgressDialog *>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    const std::u16string_view what = u"Adding the file to the script\u2026";
    MessagePrompts prompts(form);

    prompts.setBusy(true); // a tenth of a second in all
    form->centralWidget()->update();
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
    QVERIFY(!form->findChild<QProgressDialog *>());
}

// A long Open goes into the editor in steps, yet Ctrl+Z takes the whole of it back at once.
void TestForm1::longOpenIsOneUndo() {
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

void TestForm1::swatchPutsItsCodeAtTheCaret_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("colour");
    for (const design::Swatch &swatch : design::kSwatches)
        QTest::newRow(swatch.name) << QString::fromLatin1(swatch.control)
                                   << QString::fromUtf16(swatch.code) << QColor(QRgb(swatch.rgb));
}

void TestForm1::swatchPutsItsCodeAtTheCaret() {
    QFETCH(QString, control);
    QFETCH(QString, code);
    QFETCH(QColor, colour);
    auto *swatch = form->findChild<PictureBox *>(control);
    QVERIFY(swatch);
    const QImage shown = shot(swatch);
    QCOMPARE(pixel(shown, 2, 2), colour);
    QCOMPARE(pixel(shown, 22, 22), colour);

    trigger("create");
    editor()->buffer().SetSelStart(16); // between "-=ZOK=-" and "Quillo-"
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(text().startsWith("set name -=ZOK=-" + code + "Quillo-\r\n"));
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{18});
    QCOMPARE(editor()->buffer().SelLength(), std::size_t{0});
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(text().startsWith("set name -=ZOK=-" + code + code + "Quillo-\r\n"));
}

// A swatch looks as its colour alone until it has the focus (a ring two pixels wide) or the mouse
// (one pixel), in a colour that stands out against the swatch and against the black window.
void TestForm1::swatchShowsTheFocusAndTheMouse() {
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    auto *swatch = form->findChild<PictureBox *>(control);
    const auto readsAgainst = [&](QColor ring) {
        return contrast(ring, colour) >= 3 && contrast(ring, Qt::black) >= 3;
    };
    QTest::mouseMove(editor()->viewport(), QPoint(5, 5));
    const QImage plain = shot(swatch);
    QCOMPARE(pixel(plain, 0, 0), colour);
    QCOMPARE(pixel(plain, 24, 24), colour);

    swatch->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(swatch->hasFocus());
    const QImage focused = shot(swatch);
    const QColor ring = pixel(focused, 0, 0);
    QVERIFY2(readsAgainst(ring), qPrintable(ring.name()));
    for (const QPoint at : {QPoint(1, 1), QPoint(12, 0), QPoint(24, 24), QPoint(23, 12)})
        QCOMPARE(pixel(focused, at.x(), at.y()), ring);
    QCOMPARE(pixel(focused, 2, 2), colour);

    editor()->setFocus();
    QTest::mouseMove(swatch, QPoint(12, 12));
    QTRY_VERIFY(swatch->underMouse());
    const QImage hovered = shot(swatch);
    QVERIFY2(readsAgainst(pixel(hovered, 0, 0)), qPrintable(pixel(hovered, 0, 0).name()));
    QCOMPARE(pixel(hovered, 24, 24), pixel(hovered, 0, 0));
    QCOMPARE(pixel(hovered, 1, 1), colour);
}

void TestForm1::enterClicksAFocusedSwatch_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter of the keypad")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

void TestForm1::enterClicksAFocusedSwatch() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto *black = form->findChild<PictureBox *>("Picture11");
    black->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(black->hasFocus());
    QTest::keyClick(black, Qt::Key(key), modifiers);
    QCOMPARE(text(), "^0");
}

// The banner takes the focus in its turn and does nothing, clicked or pressed.
void TestForm1::bannerDoesNothing() {
    trigger("create");
    editor()->buffer().SetSelStart(5);
    const QString before = text();
    auto *banner = form->findChild<QWidget *>("Picture1");
    QTest::mouseClick(banner, Qt::LeftButton);
    banner->setFocus(Qt::TabFocusReason);
    QTest::keyClick(banner, Qt::Key_Space);
    QCOMPARE(text(), before);
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{5});
    QVERIFY(!QApplication::activeModalWidget());
}

// The banner is drawn from a picture of the screen's own density, so it stays sharp when the
// desktop is scaled (the suite runs this again with QT_SCALE_FACTOR=2).
void TestForm1::bannerMatchesTheScreen() {
    const auto *banner = form->findChild<PictureBox *>("Picture1");
    QVERIFY(banner);
    const qreal density = banner->devicePixelRatioF();
    QCOMPARE(banner->picture().devicePixelRatio(), density);
    QCOMPARE(banner->picture().size(), QSize(399, 142) * density);
}

// The colours of the pixels the preview shows, from the left; its box is the dark grey.
static QList<QColor> coloursShown(QWidget *preview, const QList<QColor> &wanted) {
    const QImage shown = shot(preview);
    QList<QColor> found;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y) {
            const QColor colour = pixel(shown, x, y);
            if (wanted.contains(colour) && !found.contains(colour))
                found << colour;
        }
    return found;
}

QWidget *TestForm1::preview() const {
    return editor()->findChild<QWidget *>("namePreview");
}

// Where the editor shows a position: the x of the position, the top and height of its line, on
// the screen.
QRect TestForm1::onScreen(long position) const {
    const QRect point = editor()->pointAt(position);
    return {editor()->viewport()->mapToGlobal(point.topLeft()), point.size()};
}

// Resting the mouse on a set name line shows its name as the game colours it, beside the line;
// on another line, nothing.
void TestForm1::restingOnANameShowsItsColours() {
    editor()->buffer().SetText(u"set name ^1ab^4cd\r\nwait 10\r\n");
    const QPoint rest = editor()->pointAt(12).topLeft() + QPoint(0, 4);
    QTest::mouseMove(editor()->viewport(), rest);
    QTRY_VERIFY(preview() && preview()->isVisible());
    QCOMPARE(coloursShown(preview(), {Qt::red, Qt::blue}), (QList<QColor>{Qt::red, Qt::blue}));
    const QRect line = onScreen(12);
    QCOMPARE(preview()->geometry().bottom(), line.top() - 1);
    QVERIFY(preview()->geometry().left() > editor()->viewport()->mapToGlobal(rest).x());

    QTest::mouseMove(editor()->viewport(), editor()->pointAt(22).topLeft() + QPoint(0, 4));
    QTRY_VERIFY(!preview()->isVisible());
    QTest::qWait(600); // longer than the mouse must rest
    QVERIFY(!preview()->isVisible());
}

// After a swatch click the caret's set name line is shown beside the caret until the next key.
void TestForm1::swatchClickShowsTheCaretLine() {
    editor()->buffer().SetText(u"set name a<b\r\nwait 10\r\n");
    editor()->buffer().SetSelStart(10); // after "a"
    QTest::mouseClick(form->findChild<PictureBox *>("Picture3"), Qt::LeftButton);
    QTRY_VERIFY(preview()->isVisible());
    QCOMPARE(coloursShown(preview(), {Qt::white, Qt::green}),
             (QList<QColor>{Qt::white, Qt::green}));
    QCOMPARE(preview()->accessibleName(), "a<b");
    QTest::keyClick(editor(), Qt::Key_Right);
    QVERIFY(!preview()->isVisible());

    editor()->buffer().SetSelStart(18); // in the wait line
    QTest::mouseClick(form->findChild<PictureBox *>("Picture3"), Qt::LeftButton);
    QVERIFY(!preview()->isVisible());
}

// A click whose code lands in the command of a set name line, not in its name, says so where
// the name would show; the text is changed all the same, exactly as a click changes it.
void TestForm1::codeInsideTheCommandWarns_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shown"); // empty: no preview
    const QString warning = u"This code is inside \u201cset name\u201d: the game will not set "
                            u"this name. Ctrl+Z takes it back."_s;
    QTest::newRow("into set name") << u"set name ab"_s << 3 << u"set^1 name ab"_s << warning;
    QTest::newRow("before set name") << u"set name ab"_s << 0 << u"^1set name ab"_s << warning;
    QTest::newRow("after leading spaces")
        << u"  set name ab"_s << 2 << u"  ^1set name ab"_s << warning;
    QTest::newRow("into the name") << u"set name ab"_s << 10 << u"set name a^1b"_s << u"ab"_s;
    QTest::newRow("at the name's start") << u"set name ab"_s << 9 << u"set name ^1ab"_s << u"ab"_s;
    QTest::newRow("into a wait line") << u"wait 10"_s << 2 << u"wa^1it 10"_s << u""_s;
}

void TestForm1::codeInsideTheCommandWarns() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, after);
    QFETCH(QString, shown);
    editor()->buffer().SetText(before.toStdU16String());
    editor()->buffer().SetSelStart(std::size_t(caret));
    QTest::mouseClick(form->findChild<PictureBox *>("Picture2"), Qt::LeftButton);
    QCOMPARE(text(), after);
    QCOMPARE(preview()->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(preview()->accessibleName(), shown);
}

// The preview is one dark box beside the caret's line, above it: neither that line nor any below
// it is covered, it
// has no frame of another colour, and a click where it stands goes to the editor and hides it.
void TestForm1::previewNeverGetsInTheWay() {
    const std::u16string pair = u"set name abc\r\nwait 10\r\n";
    editor()->buffer().SetText(pair + pair + pair + pair);
    const long caret = 3 * 23 + 10; // after "a" of the fourth name
    editor()->buffer().SetSelStart(caret);
    QTest::mouseClick(form->findChild<PictureBox *>("Picture2"), Qt::LeftButton);
    QTRY_VERIFY(preview()->isVisible());
    const QRect box = preview()->geometry();
    const QRect line = onScreen(caret + 2);
    QCOMPARE(box.bottom(), line.top() - 1);
    QVERIFY(box.left() > line.left());

    const QImage shown = shot(preview());
    for (int x = 0; x < shown.width(); ++x)
        QVERIFY(pixel(shown, x, 0) == kNameGrey &&
                pixel(shown, x, shown.height() - 1) == kNameGrey);
    for (int y = 0; y < shown.height(); ++y)
        QVERIFY(pixel(shown, 0, y) == kNameGrey && pixel(shown, shown.width() - 1, y) == kNameGrey);

    // The window system sends the click through (the real-window check clicks it there).
    QVERIFY(preview()->windowFlags().testFlag(Qt::WindowTransparentForInput));
    const QPoint through = box.center();
    const QPoint inEditor = editor()->viewport()->mapFromGlobal(through);
    QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {}, inEditor);
    QVERIFY(!preview()->isVisible());
    QVERIFY(editor()->buffer().SelStart() != std::size_t(caret + 2));
}

// Clicks that go on colouring the same name leave its preview where it stands, though the caret
// moves on; a click into another name's line moves it above that line.
void TestForm1::previewStaysWhileANameIsColoured() {
    const std::u16string pair = u"set name abcdef\r\nwait 10\r\n";
    editor()->buffer().SetText(pair + pair);
    editor()->buffer().SetSelStart(10); // after "a"
    QTest::mouseClick(form->findChild<PictureBox *>("Picture2"), Qt::LeftButton);
    QTRY_VERIFY(preview()->isVisible());
    const QPoint placed = preview()->pos();
    QTest::mouseClick(form->findChild<PictureBox *>("Picture3"), Qt::LeftButton);
    QTest::mouseClick(form->findChild<PictureBox *>("Picture4"), Qt::LeftButton);
    QCOMPARE(text(), u"set name a^1^2^3bcdef\r\nwait 10\r\nset name abcdef\r\nwait 10\r\n"_s);
    QVERIFY(preview()->isVisible());
    QCOMPARE(preview()->pos(), placed);

    const long second = long(pair.size()) + 6 + 14; // after "abcde" of the second name
    editor()->buffer().SetSelStart(std::size_t(second));
    QTest::mouseClick(form->findChild<PictureBox *>("Picture2"), Qt::LeftButton);
    QVERIFY(preview()->isVisible());
    const QRect line = onScreen(second + 2);
    QCOMPARE(preview()->geometry().bottom(), line.top() - 1);
    QVERIFY(preview()->geometry().left() > line.left());
}

// Black, blue and purple letters read on the dark grey by a light outline around each letter.
void TestForm1::lettersHaveALightOutline_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("colour");
    for (const char16_t *code : {u"^0", u"^4", u"^8"}) {
        const design::Swatch &swatch = design::swatchOf(code);
        QTest::newRow(swatch.name)
            << QString::fromLatin1(swatch.control) << QColor(QRgb(swatch.rgb));
    }
}

void TestForm1::lettersHaveALightOutline() {
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    editor()->buffer().SetText(u"set name HH");
    editor()->buffer().SetSelStart(9);
    QTest::mouseClick(form->findChild<PictureBox *>(control), Qt::LeftButton);
    QTRY_VERIFY(preview()->isVisible());
    const QImage shown = shot(preview());
    QRect letters, outline;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor at = pixel(shown, x, y);
            if (at == colour)
                letters |= QRect(x, y, 1, 1);
            else if (contrast(at, kNameGrey) >= 3 && contrast(at, colour) >= 3)
                outline |= QRect(x, y, 1, 1);
        }
    QVERIFY2(letters.width() > 4, "no letter in its colour");
    QVERIFY2(outline.adjusted(1, 1, -1, -1).contains(letters), "no light outline around them");
}

// A click on a swatch puts its code into the editor and leaves the keyboard focus where it was.
void TestForm1::swatchClickLeavesTheFocus() {
    field("Text3")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field("Text3"));
    QTest::mouseClick(form->findChild<PictureBox *>("Picture4"), Qt::LeftButton);
    QCOMPARE(text(), "^3");
    QCOMPARE(QApplication::focusWidget(), field("Text3"));
}

// The fields keep all that is pasted, however long: here a name of 40,000 characters.
void TestForm1::fieldsKeepLongText() {
    const QString name(40000, 'n');
    field("Text3")->clear();
    field("Text3")->insert(name); // what a paste does
    QCOMPARE(field("Text3")->text().size(), 40000);
    field("Text4")->setText("1");
    trigger("create");
    QCOMPARE(text(), "set name -=ZOK=-" + name + "\r\nwait 10\r\n");
}

// Red text on black paper, and a line too long for the box wraps instead of running off.
void TestForm1::editorIsRedOnBlackAndWrapsLongLines() {
    const QString line = QString("set name ") + QString("WWWW ").repeated(40);
    editor()->buffer().SetText(line.toStdU16String());
    editor()->clearFocus(); // no caret in the picture
    const QImage shown = shot(editor()->viewport());
    QCOMPARE(pixel(shown, shown.width() - 2, shown.height() - 2), QColor(Qt::black));
    const QList<int> red = inkedRows(shown, shadeOf(Qt::red));
    QVERIFY(!red.isEmpty());
    QCOMPARE(inkedRows(shown, [](QColor c) { return c != Qt::black; }), red);
    QVERIFY2(textLines(red) >= 2, "the long line does not wrap");
}

// The window and its frames are black behind everything, the frames' captions red; the fields
// keep the toolkit's own colours.
void TestForm1::windowAndFramesHaveTheirColours() {
    const QImage window = shot(form->centralWidget());
    QCOMPARE(pixel(window, 4, 200), QColor(Qt::black)); // between the swatches and the options
    for (const char *name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"}) {
        auto *frame = form->findChild<QGroupBox *>(name);
        const QImage shown = shot(frame);
        QCOMPARE(pixel(shown, shown.width() / 2, shown.height() - 3), QColor(Qt::black));
        const QImage caption = shown.copy(0, 0, shown.width(), 14);
        QVERIFY2(
            !inkedRows(caption, [](QColor c) { return c.red() > 200 && c.green() < 60; }).isEmpty(),
            name);
    }
    for (const char *name : {"Text2", "Text3", "Text4", "Text5"}) {
        QLineEdit *edit = field(name);
        edit->clear();
        const QImage shown = shot(edit);
        QCOMPARE(pixel(shown, shown.width() / 2, shown.height() / 2),
                 QApplication::palette(edit).color(QPalette::Base));
    }
}

void TestForm1::swatchReplacesASelectAll() {
    trigger("create");
    trigger("select");
    QTest::mouseClick(form->findChild<PictureBox *>("Picture7"), Qt::LeftButton);
    QCOMPARE(text(), "^6");
}

void TestForm1::clearsAndClearsTheSelection() {
    trigger("create");
    editor()->buffer().SetSelStart(4);
    editor()->buffer().SetSelLength(5);
    trigger("clear2");
    QVERIFY(text().startsWith("set -=ZOK=-Quillo-\r\n"));
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{4});
    trigger("clear");
    QVERIFY(text().isEmpty());
}

void TestForm1::undoBringsBackAClearedScript() {
    trigger("create");
    const QString script = text();
    trigger("clear");
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), script);
}

void TestForm1::redoTakesBothKeys_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Y") << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << (Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
}

void TestForm1::redoTakesBothKeys() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, key);
    trigger("create");
    trigger("clear");
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!text().isEmpty());
    QTest::keyClick(editor(), Qt::Key(key), modifiers);
    QVERIFY(text().isEmpty());
}

// The steps field's text reaches the rule (tests/test_create_script.cpp has every case of it).
void TestForm1::refusesStepsOutOfRange() {
    editor()->buffer().SetText(u"mine");
    field("Text4")->setText(u"40000"_s);
    trigger("create");
    QCOMPARE(window.prompts->warnings,
             QStringList{u"The Steps value \u201c40000\u201d is out of range.\n\nSteps must be a "
                         u"number from -32768 to 32767."_s});
    QCOMPARE(text(), "mine");
}

void TestForm1::fileCommandsShowTheRealDialog_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("open") << u"Open"_s << u"Open File"_s;
    QTest::newRow("save as") << u"save"_s << u"Save"_s;
}

// The desktop's own file dialog, over the window, as the program makes it.
void TestForm1::fileCommandsShowTheRealDialog() {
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

void TestForm1::openAppendsTheChosenFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("script.cfg");
    writeBytes(path, "set name a\r\nwait 10");
    editor()->buffer().SetText(u"mine\r\n");
    window.dialog->choose(path);
    trigger("Open");
    QCOMPARE(text(), "mine\r\nset name a\r\nwait 10\r\n");
    QVERIFY(window.prompts->errors.isEmpty());
}

void TestForm1::failedSaveKeepsTheScript() {
    window.destroy();
    window.make(std::make_unique<FailingOutputFiles>(
        FileError{FileError::Kind::System, u"Disk quota exceeded"_s.toStdU16String()}));
    form = window.form.get();
    editor()->buffer().SetText(u"set name ^1a\r\nwait 10\r\n");
    window.dialog->choose(u"/somewhere/script.cfg"_s);
    trigger("save");
    QCOMPARE(
        window.prompts->errors,
        QStringList{u"Could not save \u201c/somewhere/script.cfg\u201d: Disk quota exceeded.\n\n"
                    u"The file on disk was not changed; the script is still in the editor."_s});
    QCOMPARE(text(), "set name ^1a\r\nwait 10\r\n");
}

// As the command line hands them over: in order, a missing one told while the others open.
void TestForm1::opensTheFilesItIsGiven() {
    QTemporaryDir folder;
    writeBytes(folder.filePath("one.cfg"), "set name a\r\n");
    writeBytes(folder.filePath("two.txt"), "wait 5");
    editor()->buffer().SetText(u"mine\r\n");
    form->openFiles(
        {folder.filePath("one.cfg"), folder.filePath("missing.cfg"), folder.filePath("two.txt")});
    QCOMPARE(text(), u"mine\r\nset name a\r\nwait 5\r\n"_s);
    QCOMPARE(window.prompts->errors,
             QStringList{u"Could not open \u201c"_s + folder.filePath("missing.cfg") +
                         u"\u201d: No such file or directory.\n\nThe script was not changed."_s});
}

// The files named on the command line are read only once the window is on the screen, painted.
void TestForm1::readsTheFilesGivenOnceItIsPainted() {
    PaintCounter counter;
    struct WatchedFiles final : TextFiles {
        std::function<void()> opened;
        QtTextFiles real;
        FileResult<std::unique_ptr<TextFileIn>> openInput(const std::u16string &path) override {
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
void TestForm1::keepsAByteOrderMarkThroughOpenAndSave() {
    QTemporaryDir folder;
    writeBytes(folder.filePath("in.cfg"), "\xef\xbb\xbfset name a\r\n");
    window.dialog->choose(folder.filePath("in.cfg"));
    trigger("Open");
    QCOMPARE(editor()->buffer().Text(), u"\uFEFFset name a\r\n");
    QCOMPARE(editor()->buffer().length(), std::size_t{13});
    window.dialog->choose(folder.filePath("out.cfg"));
    trigger("save");
    QCOMPARE(readBytes(folder.filePath("out.cfg")), QByteArray("\xef\xbb\xbfset name a\r\n\r\n"));
}

void TestForm1::dropOpensFilesAndInsertsText_data() {
    QTest::addColumn<bool>("files");
    QTest::addColumn<QString>("text"); // dropped as text
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error"); // part of the one message expected, if any
    QTest::newRow("two files") << true << u""_s << u"mine\r\nset name a\r\nwait 5\r\n"_s << u""_s;
    QTest::newRow("text") << false << u"^1"_s << u"^1mine\r\n"_s << u""_s;
    // Its name's byte E9 is not UTF-8: refused, and never the file its U+FFFD would spell.
    QTest::newRow("a file whose name is not text")
        << true << u"x\xe9.cfg"_s << u"mine\r\n"_s
        << u"x\uFFFD.cfg\u201d: its name has characters the system's encoding (UTF-8) cannot "
           u"hold"_s;
}

void TestForm1::dropOpensFilesAndInsertsText() {
    QFETCH(bool, files);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    QTemporaryDir folder;
    writeBytes(folder.filePath("one.cfg"), "set name a\r\n");
    writeBytes(folder.filePath("two.txt"), "wait 5");
    writeBytes(folder.filePath(u"x\uFFFD.cfg"_s), "set name other");
    editor()->buffer().SetText(u"mine\r\n");

    // Qt cannot name it to remove it with the folder.
    const QByteArray name = QFile::encodeName(folder.path()) + "/x\xe9.cfg";
    const auto removeName = qScopeGuard([&] { ::unlink(name.constData()); });
    QMimeData data;
    if (files && !text.isEmpty()) {
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0 && ::write(fd, "set name a\r\n", 12) == 12 && ::close(fd) == 0);
        data.setUrls({QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))});
    } else if (files)
        data.setUrls({QUrl::fromLocalFile(folder.filePath("one.cfg")),
                      QUrl::fromLocalFile(folder.filePath("two.txt"))});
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

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
