// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_box.h"
#include "tests/design.h"
#include "tests/form1_fixture.h"
#include "tests/pixels.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

// The main window as it opens: its controls, menus, keyboard order, banner and colours.
class TestForm1 : public Form1Cases {
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after every test function and every data row, so each
    // case starts from a freshly shown main window and none inherits focus, text or size from
    // another.
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

    void startsReadyToType();
    void placesEveryControl_data();
    void placesEveryControl();
    void enlargingMovesNothing();
    void hasTheMenusAsLaidOut();
    void tabAndShiftTabWalkTheKeyboardOrder();
    void bannerDoesNothing();
    void bannerMatchesTheScreen();
    void bannerShowsTheArtwork_data();
    void bannerShowsTheArtwork();
    void editorIsRedOnBlackAndWrapsLongLines();
    void windowAndFramesHaveTheirColours();
};

// The client area is sized from the design's twips through design::pixels. Focus is checked with
// QTRY_COMPARE because it may reach the editor only after the shown window is activated.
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
    // The focus chain after the editor: one Tab per entry, 16 in all, with a full round ending
    // back on Text1.
    const QStringList order{"Text2",    "Text3",     "Text4",     "Picture1",
                            "Text5",    "Picture2",  "Picture3",  "Picture4",
                            "Picture5", "Picture6",  "Picture7",  "Picture8",
                            "Picture9", "Picture10", "Picture11", "Text1"};
    QTRY_COMPARE(QApplication::focusWidget(), editor());
    // Each press goes to whichever widget has focus at that moment, so every step follows the real
    // chain rather than a fixed widget. The name returned is that of the widget that takes focus
    // next.
    const auto press = [](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        return QApplication::focusWidget()->objectName();
    };
    QStringList forward, backward;
    for (qsizetype i = 0; i < order.size(); ++i)
        forward << press(Qt::NoModifier);
    // The Shift+Tab walk starts where the forward walk ended, on Text1, and prepends each name, so
    // the list reads in forward order for comparison.
    for (qsizetype i = 0; i < order.size(); ++i)
        backward.prepend(press(Qt::ShiftModifier));
    QCOMPARE(forward, order);
    // Tracing the backward walk from Text1: the first Shift+Tab lands on Picture11, which is
    // prepended first and so ends up last; the sixteenth lands on Text1, which ends up first. That
    // gives Text1 followed by the first 15 entries of order.
    QCOMPARE(backward, QStringList{"Text1"} + order.mid(0, order.size() - 1));
    QVERIFY(text().isEmpty()); // no tab was typed on the way
}

// Each row gives a control's object name, its parent's object name, its geometry within that
// parent, and a caption. The frames and fields use fixed pixel rectangles; the editor and swatches
// are converted from the design's twips so they follow that table.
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
    // One row per entry of design::kSwatches, named by its control. All swatches share one top and
    // one square size, and differ only in their left edge.
    for (const design::Swatch &swatch : design::kSwatches)
        QTest::newRow(swatch.control) << QString::fromLatin1(swatch.control) << u"client"_s
                                      << QRect(design::pixels(swatch.leftTwips),
                                               design::pixels(design::kSwatchTopTwips), size, size)
                                      << u""_s;
}

// Geometry is relative to the parent widget, so each row also checks the nesting: fields inside
// their frames, frames inside Frame1.
void TestForm1::placesEveryControl() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    const QWidget *control = form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    // The caption column and the red caption colour are checked only for group boxes; other
    // controls carry an empty caption that is never read.
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QCOMPARE(frame->title(), caption);
        QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
}

// The window grows by 300 by 200. The test waits until the central widget has taken the new width,
// then requires the editor to be neither moved nor stretched.
void TestForm1::enlargingMovesNothing() {
    const QRect before = editor()->geometry();
    form->resize(form->size() + QSize(300, 200));
    QTRY_COMPARE(form->centralWidget()->width(), 699);
    QCOMPARE(editor()->geometry(), before);
}

// Each item is written as objectName:text, so a renamed action or a changed label fails the same
// comparison, in menu order.
void TestForm1::hasTheMenusAsLaidOut() {
    const QList<QPair<QString, QStringList>> expected{
        {"File", {"Open:Open", "save:Save As"}},
        {"Edit",
         {"select:Select all", "clear:Clear", "clear2:Clear selected", "create:Create script"}},
        {"Help", {"contents:Help", "about:About"}},
    };
    // Each top-level menu-bar action carries its QMenu. The count must match first, or the indexed
    // loop below would read past expected.
    const QList<QAction *> menus = form->menuBar()->actions();
    QCOMPARE(menus.size(), expected.size());
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const QMenu *menu = menus[m]->menu();
        QCOMPARE(menu->objectName(), expected[m].first);
        QCOMPARE(menu->title(), expected[m].first);
        QStringList items;
        for (const QAction *item : menu->actions()) {
            items << item->objectName() + ':' + item->text();
            // No menu item may carry a keyboard shortcut.
            QVERIFY(item->shortcut().isEmpty());
        }
        QCOMPARE(items, expected[m].second);
    }
}

// The banner takes the focus in its turn and does nothing, clicked or pressed.
void TestForm1::bannerDoesNothing() {
    // Create script fills the editor, and the caret is put at 5. Any text inserted, or any caret
    // move caused by the banner's click, focus or Space, would then show in the two comparisons
    // below. The last check requires that no modal dialog is open.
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
    // At density 2, the picture must be 798 by 284 device pixels with a device pixel ratio of 2.
    const auto *banner = form->findChild<PictureBox *>("Picture1");
    QVERIFY(banner);
    const qreal density = banner->devicePixelRatioF();
    QCOMPARE(banner->picture().devicePixelRatio(), density);
    QCOMPARE(banner->picture().size(), QSize(399, 142) * density);
}

// The banner as drawn holds the artwork's colours where they are (points in the single-density
// picture; the dense run reads the same points of the double one).
void TestForm1::bannerShowsTheArtwork_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // The points are logical coordinates in the banner. The test multiplies them by the grabbed
    // image's density, so (48, 80) reads device pixel (96, 160) at density 2.
    QTest::newRow("the red F") << QPoint(48, 80) << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("the green L") << QPoint(72, 80) << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("a white letter") << QPoint(200, 80) << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("the glow between letters") << QPoint(100, 80) << QColor(0x4D, 0x18, 0x19);
    QTest::newRow("the ground") << QPoint(10, 130) << QColor(0x0B, 0x0B, 0x0D);
}

void TestForm1::bannerShowsTheArtwork() {
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    auto *banner = form->findChild<QWidget *>("Picture1");
    QVERIFY(banner);
    const QImage shown = shot(banner);
    const qreal density = shown.devicePixelRatio();
    QCOMPARE(pixel(shown, int(at.x() * density), int(at.y() * density)), colour);
}

// Red text on black paper, and a line too long for the box wraps instead of running off.
void TestForm1::editorIsRedOnBlackAndWrapsLongLines() {
    // The line is 9 + 5 × 40 = 209 characters with no line break, so a second line of ink can only
    // come from wrapping.
    const QString line = QString("set name ") + QString("WWWW ").repeated(40);
    editor()->buffer().SetText(line.toStdU16String());
    editor()->clearFocus(); // no caret in the picture
    const QImage shown = shot(editor()->viewport());
    QCOMPARE(pixel(shown, shown.width() - 2, shown.height() - 2), QColor(Qt::black));
    // Rows holding red ink are compared with the rows holding any pixel that is not black. The two
    // sets must be equal, so no row carries ink of another colour without red in it.
    const QList<int> red = inkedRows(shown, shadeOf(Qt::red));
    QVERIFY(!red.isEmpty());
    QCOMPARE(inkedRows(shown, [](QColor c) { return c != Qt::black; }), red);
    // textLines groups the red rows into lines of text; two or more means the single line was
    // wrapped.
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
        // This reads a point near the bottom middle of each frame, below its field, where only the
        // frame's background shows.
        QCOMPARE(pixel(shown, shown.width() / 2, shown.height() - 3), QColor(Qt::black));
        // Only the top 14 rows are searched, and any strongly red pixel there counts, so
        // anti-aliased caption edges still pass.
        const QImage caption = shown.copy(0, 0, shown.width(), 14);
        QVERIFY2(
            !inkedRows(caption, [](QColor c) { return c.red() > 200 && c.green() < 60; }).isEmpty(),
            name);
    }
    for (const char *name : {"Text2", "Text3", "Text4", "Text5"}) {
        QLineEdit *edit = field(name);
        // The field is emptied so that its centre pixel shows the base colour and not the text.
        edit->clear();
        const QImage shown = shot(edit);
        // The expected colour is the application palette's Base for that widget, not black like
        // the window, so the fields keep the toolkit's colours.
        QCOMPARE(pixel(shown, shown.width() / 2, shown.height() / 2),
                 QApplication::palette(edit).color(QPalette::Base));
    }
}

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
