// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_box.h"
#include "tests/design.h"
#include "tests/form1_fixture.h"
#include "tests/pixels.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

// The ten colour swatches: the code a click or a key puts at the caret, and how they show the
// focus and the mouse.
class TestForm1Swatches : public Form1Cases {
    Q_OBJECT

private slots:
    // The window is shown before each case and closed after it, so every case runs against its own
    // showing of the window.
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

    void swatchPutsItsCodeAtTheCaret_data();
    void swatchPutsItsCodeAtTheCaret();
    // The hover and focus check reuses the swatch table, so it runs once per swatch; it fetches
    // only the control and colour columns and leaves the code column unused.
    void swatchShowsTheFocusAndTheMouse_data() { swatchPutsItsCodeAtTheCaret_data(); }
    void swatchShowsTheFocusAndTheMouse();
    void enterClicksAFocusedSwatch_data();
    void enterClicksAFocusedSwatch();
    void swatchClickLeavesTheFocus();
    void swatchReplacesASelectAll();
};

// One row per entry of design::kSwatches, named after the swatch. The control is the object name
// of its PictureBox, the code is the text a click should insert, and the colour comes from its rgb
// value.
void TestForm1Swatches::swatchPutsItsCodeAtTheCaret_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("colour");
    for (const design::Swatch &swatch : design::kSwatches)
        QTest::newRow(swatch.name) << QString::fromLatin1(swatch.control)
                                   << QString::fromUtf16(swatch.code) << QColor(QRgb(swatch.rgb));
}

void TestForm1Swatches::swatchPutsItsCodeAtTheCaret() {
    QFETCH(QString, control);
    QFETCH(QString, code);
    QFETCH(QColor, colour);
    auto *swatch = form->findChild<PictureBox *>(control);
    QVERIFY(swatch);
    // Pixels (2,2) and (22,22) lie inside the two-pixel band a focus ring would cover, so the fill
    // is checked near both corners without meeting any ring.
    const QImage shown = shot(swatch);
    QCOMPARE(pixel(shown, 2, 2), colour);
    QCOMPARE(pixel(shown, 22, 22), colour);

    trigger("create");
    // The created script starts with "set name -=ZOK=-Quillo-". "set name " is 9 units and
    // "-=ZOK=-" is 7 more, so offset 16 falls between the two parts.
    editor()->buffer().SetSelStart(16); // between "-=ZOK=-" and "Quillo-"
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(text().startsWith("set name -=ZOK=-" + code + "Quillo-\r\n"));
    // The caret ends just past the inserted code, 16 + 2 = 18, with nothing selected. This holds
    // for every row only because each swatch code is two units long.
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{18});
    QCOMPARE(editor()->buffer().SelLength(), std::size_t{0});
    // A second click inserts at the moved caret. The codes therefore pile up side by side instead
    // of replacing one another.
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(text().startsWith("set name -=ZOK=-" + code + code + "Quillo-\r\n"));
}

// A swatch looks as its colour alone until it has the focus (a ring two pixels wide) or the mouse
// (one pixel), in a colour that stands out against the swatch and against the black window.
void TestForm1Swatches::swatchShowsTheFocusAndTheMouse() {
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    auto *swatch = form->findChild<PictureBox *>(control);
    // A ring colour counts as readable when its contrast is at least 3 against both the swatch's
    // own colour and the black window behind it.
    const auto readsAgainst = [&](QColor ring) {
        return contrast(ring, colour) >= 3 && contrast(ring, Qt::black) >= 3;
    };
    // The pointer is parked in the editor so the swatch is not hovered. Its corners (0,0) and
    // (24,24) must then show the plain colour, which also makes the swatch 25 pixels across.
    QTest::mouseMove(editor()->viewport(), QPoint(5, 5));
    const QImage plain = shot(swatch);
    QCOMPARE(pixel(plain, 0, 0), colour);
    QCOMPARE(pixel(plain, 24, 24), colour);

    // Focus is given as if by Tab. The ring then covers the outer two pixels: (0,0) and (1,1), the
    // top edge at (12,0), and the right side at (24,24) and (23,12). (2,2) is the colour again, so
    // the ring is exactly two wide.
    swatch->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(swatch->hasFocus());
    const QImage focused = shot(swatch);
    const QColor ring = pixel(focused, 0, 0);
    QVERIFY2(readsAgainst(ring), qPrintable(ring.name()));
    for (const QPoint at : {QPoint(1, 1), QPoint(12, 0), QPoint(24, 24), QPoint(23, 12)})
        QCOMPARE(pixel(focused, at.x(), at.y()), ring);
    QCOMPARE(pixel(focused, 2, 2), colour);

    // The focus moves away first, so the ring seen next comes from hover alone. Its one-pixel
    // width shows at (1,1), which keeps the swatch's colour.
    editor()->setFocus();
    QTest::mouseMove(swatch, QPoint(12, 12));
    QTRY_VERIFY(swatch->underMouse());
    const QImage hovered = shot(swatch);
    QVERIFY2(readsAgainst(pixel(hovered, 0, 0)), qPrintable(pixel(hovered, 0, 0).name()));
    QCOMPARE(pixel(hovered, 24, 24), pixel(hovered, 0, 0));
    QCOMPARE(pixel(hovered, 1, 1), colour);
}

void TestForm1Swatches::enterClicksAFocusedSwatch_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter of the keypad")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

void TestForm1Swatches::enterClicksAFocusedSwatch() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto *black = form->findChild<PictureBox *>("Picture11");
    black->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(black->hasFocus());
    // The key goes straight to the focused black swatch. The text becomes "^0" alone because the
    // editor starts empty in each case.
    QTest::keyClick(black, Qt::Key(key), modifiers);
    QCOMPARE(text(), "^0");
}

// A click on a swatch puts its code into the editor and leaves the keyboard focus where it was.
void TestForm1Swatches::swatchClickLeavesTheFocus() {
    field("Text3")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field("Text3"));
    QTest::mouseClick(form->findChild<PictureBox *>("Picture4"), Qt::LeftButton);
    QCOMPARE(text(), "^3");
    QCOMPARE(QApplication::focusWidget(), field("Text3"));
}

// Select all after Create script covers the whole text, so the click's code replaces all of it and
// "^6" is left alone.
void TestForm1Swatches::swatchReplacesASelectAll() {
    trigger("create");
    trigger("select");
    QTest::mouseClick(form->findChild<PictureBox *>("Picture7"), Qt::LeftButton);
    QCOMPARE(text(), "^6");
}

QTEST_MAIN(TestForm1Swatches)
#include "test_form1_swatches.moc"
