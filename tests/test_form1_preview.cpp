// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_box.h"
#include "tests/design.h"
#include "tests/file_fixture.h"
#include "tests/form1_fixture.h"
#include "tests/pixels.h"

#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// The dark grey a name's preview shows the name on.
const QColor kNameGrey(0x30, 0x30, 0x30);

const QString kEllipsis = QStringLiteral("\u2026");

} // namespace

// The preview of a set name line's name as the game colours it, beside the line.
class TestForm1Preview : public Form1Cases {
    Q_OBJECT

private slots:
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

    void restingOnANameShowsItsColours();
    void swatchClickShowsTheCaretLine();
    void codeInsideTheCommandWarns_data();
    void codeInsideTheCommandWarns();
    void previewNeverGetsInTheWay();
    void previewStaysWhileANameIsColoured();
    void aPressAnywhereInTheWindowGoesThrough_data();
    void aPressAnywhereInTheWindowGoesThrough();
    void lettersHaveALightOutline_data();
    void lettersHaveALightOutline();
    void goesWhenNoLongerWanted_data();
    void goesWhenNoLongerWanted();
    void afterAClickItGoesByItself();
    void notShownOverAWindowAtTheBack();
    void neverReachesPastTheScreen_data();
    void neverReachesPastTheScreen();
    void mostlyCodesPastWhatIsReadStillEndsCut_data();
    void mostlyCodesPastWhatIsReadStillEndsCut();

private:
    QWidget *preview() const;
    QRect onScreen(long position) const;
    // Shows the preview of the first line's name, by a rest of the mouse on it (the keyboard in
    // a field) or by a click of the second swatch into it.
    void showPreview(bool byRest);
};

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

QWidget *TestForm1Preview::preview() const {
    return editor()->findChild<QWidget *>("namePreview");
}

// Where the editor shows a position: the x of the position, the top and height of its line, on
// the screen.
QRect TestForm1Preview::onScreen(long position) const {
    const QRect point = editor()->pointAt(position);
    return {editor()->viewport()->mapToGlobal(point.topLeft()), point.size()};
}

// Resting the mouse on a set name line shows its name as the game colours it, beside the line;
// on another line, nothing.
void TestForm1Preview::restingOnANameShowsItsColours() {
    // How long the mouse must rest is the window's choice; here a short rest keeps the case quick.
    editor()->SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, 50);
    QSignalSpy rested(editor(), &ScriptEditor::mouseRested);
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
    QTRY_COMPARE(rested.count(), 2); // the mouse has rested on the wait line too
    QVERIFY(!preview()->isVisible());
}

// After a swatch click the caret's set name line is shown beside the caret until the next key.
void TestForm1Preview::swatchClickShowsTheCaretLine() {
    editor()->buffer().SetText(u"set name a<b\r\nwait 10\r\n");
    editor()->buffer().SetSelStart(10); // after "a"
    QTest::mouseClick(form->findChild<PictureBox *>("Picture3"), Qt::LeftButton);
    QTRY_VERIFY(preview()->isVisible());
    QCOMPARE(coloursShown(preview(), {Qt::white, Qt::green}),
             (QList<QColor>{Qt::white, Qt::green}));
    QCOMPARE(preview()->accessibleName(), "a<b");
    QTest::keyClick(editor(), Qt::Key_Right);
    QVERIFY(!preview()->isVisible());

    editor()->buffer().SetSelStart(23); // in the wait line, after its number
    QTest::mouseClick(form->findChild<PictureBox *>("Picture3"), Qt::LeftButton);
    QVERIFY(!preview()->isVisible());
}

// A click whose code lands in the command of a set name line, not in its name, or in the word or
// the number of a wait line, says so where the name would show; the text is changed all the
// same, exactly as a click changes it, and Ctrl+Z takes the code back.
void TestForm1Preview::codeInsideTheCommandWarns_data() {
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
    // The word and the number of a wait line are read as the wait; what follows them is not.
    const QString waitWarning = u"This code is inside \u201cwait\u201d: the game will not wait "
                                u"as this line says. Ctrl+Z takes it back."_s;
    QTest::newRow("into wait") << u"wait 10"_s << 2 << u"wa^1it 10"_s << waitWarning;
    QTest::newRow("before wait") << u"wait 10"_s << 0 << u"^1wait 10"_s << waitWarning;
    QTest::newRow("into the spaces before wait")
        << u"  wait 10"_s << 1 << u" ^1 wait 10"_s << waitWarning;
    QTest::newRow("right after wait") << u"wait 10"_s << 4 << u"wait^1 10"_s << waitWarning;
    QTest::newRow("before the wait's number") << u"wait 10"_s << 5 << u"wait ^110"_s << waitWarning;
    QTest::newRow("into the wait's number") << u"wait 10"_s << 6 << u"wait 1^10"_s << waitWarning;
    QTest::newRow("right after a lone wait") << u"wait"_s << 4 << u"wait^1"_s << waitWarning;
    QTest::newRow("after the wait's number") << u"wait 10"_s << 7 << u"wait 10^1"_s << u""_s;
    QTest::newRow("after a word past the number")
        << u"wait 10 x"_s << 9 << u"wait 10 x^1"_s << u""_s;
    QTest::newRow("into a line of neither") << u"say hi"_s << 2 << u"sa^1y hi"_s << u""_s;
}

void TestForm1Preview::codeInsideTheCommandWarns() {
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
    // As the warning says.
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), before);
}

// The preview is one dark box beside the caret's line, above it: neither that line nor any below
// it is covered, it
// has no frame of another colour, and a click where it stands goes to the editor and hides it.
void TestForm1Preview::previewNeverGetsInTheWay() {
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
void TestForm1Preview::previewStaysWhileANameIsColoured() {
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

// After a swatch click into the first name, where the preview stands over the option fields, a
// press anywhere in the window hides it at once and goes on to what was pressed: into a field,
// where it puts the focus, onto a frame, the banner or the menu bar, or onto the preview itself,
// should the window system hand it one.
void TestForm1Preview::aPressAnywhereInTheWindowGoesThrough_data() {
    QTest::addColumn<QString>("pressed");
    for (const QString &pressed : {u"Text3"_s, u"Text4"_s, u"Frame1"_s, u"Frame4"_s, u"Picture1"_s,
                                   u"the menu bar"_s, u"the preview"_s})
        QTest::newRow(qPrintable(pressed)) << pressed;
}

void TestForm1Preview::aPressAnywhereInTheWindowGoesThrough() {
    QFETCH(QString, pressed);
    editor()->buffer().SetText(u"set name abcdef\r\nwait 10\r\n");
    editor()->buffer().SetSelStart(12);
    QTest::mouseClick(form->findChild<PictureBox *>("Picture2"), Qt::LeftButton);
    QTRY_VERIFY(preview()->isVisible());
    const QWidget *options = form->findChild<QWidget *>("Frame1");
    QVERIFY(preview()->geometry().intersects(
        QRect(options->mapToGlobal(QPoint(0, 0)), options->size())));
    QWidget *target = pressed == u"the menu bar"  ? form->menuBar()
                      : pressed == u"the preview" ? preview()
                                                  : form->findChild<QWidget *>(pressed);
    QVERIFY(target);
    // The menu bar right of its menus, where a press opens none.
    const QPoint at = pressed == u"the menu bar" ? QPoint(target->width() - 4, target->height() / 2)
                                                 : target->rect().center();
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QVERIFY(!preview()->isVisible());
    if (pressed.startsWith(u"Text"))
        QVERIFY(field(qPrintable(pressed))->hasFocus());
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

// Black, blue and purple letters read on the dark grey by a light outline around each letter.
void TestForm1Preview::lettersHaveALightOutline_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("colour");
    for (const char16_t *code : {u"^0", u"^4", u"^8"}) {
        const design::Swatch &swatch = design::swatchOf(code);
        QTest::newRow(swatch.name)
            << QString::fromLatin1(swatch.control) << QColor(QRgb(swatch.rgb));
    }
}

void TestForm1Preview::lettersHaveALightOutline() {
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

void TestForm1Preview::showPreview(bool byRest) {
    if (byRest) {
        // The keys in a field meanwhile, as while a name is typed there.
        field("Text3")->setFocus();
        QTRY_VERIFY(field("Text3")->hasFocus());
        editor()->SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, 50); // a short rest
        // From beside it, so that the pointer moves wherever the last case left it.
        const QPoint rest = editor()->pointAt(11).topLeft() + QPoint(0, 4);
        QTest::mouseMove(editor()->viewport(), rest + QPoint(3, 0));
        QTest::mouseMove(editor()->viewport(), rest);
    } else {
        editor()->buffer().SetSelStart(10);
        QTest::mouseClick(form->findChild<PictureBox *>("Picture2"), Qt::LeftButton);
    }
    QTRY_VERIFY(preview()->isVisible());
}

// The preview goes as soon as it is no longer wanted: the pointer gone from the editor (for the
// preview of a rest), the window gone to the back, minimised or hidden, the text changed under it.
void TestForm1Preview::goesWhenNoLongerWanted_data() {
    QTest::addColumn<bool>("byRest");
    QTest::addColumn<QString>("what");
    for (const bool byRest : {true, false}) {
        const QString shown = byRest ? u"rest, "_s : u"click, "_s;
        for (const QString &what : {u"another window"_s, u"minimised"_s, u"hidden"_s, u"Clear"_s,
                                    u"Create script"_s, u"Open"_s, u"undo"_s})
            QTest::newRow(qPrintable(shown + what)) << byRest << what;
    }
    QTest::newRow("rest, the pointer on the banner") << true << u"the pointer on the banner"_s;
    QTest::newRow("rest, the pointer off the window") << true << u"the pointer off the window"_s;
}

void TestForm1Preview::goesWhenNoLongerWanted() {
    QFETCH(bool, byRest);
    QFETCH(QString, what);
    editor()->buffer().SetText(u"set name abcdef\r\nwait 10\r\n");
    showPreview(byRest);
    QWidget other;
    QTemporaryDir folder;
    if (what == u"another window") {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (what == u"minimised") {
        form->showMinimized();
    } else if (what == u"hidden") {
        form->hide();
    } else if (what == u"Clear") {
        trigger("clear");
    } else if (what == u"Create script") {
        trigger("create");
    } else if (what == u"Open") {
        writeBytes(folder.filePath("more.cfg"), "set name more\r\n");
        window.dialog->choose(folder.filePath("more.cfg"));
        trigger("Open");
    } else if (what == u"undo") {
        editor()->undo();
    } else if (what == u"the pointer on the banner") {
        QTest::mouseMove(form->findChild<QWidget *>("Picture1"));
    } else {
        QEvent leave(QEvent::Leave); // as the window system tells it
        QApplication::sendEvent(editor()->viewport(), &leave);
    }
    QTRY_VERIFY(!preview()->isVisible());
}

// What a swatch click shows goes by itself after a few seconds, the mouse resting or not.
void TestForm1Preview::afterAClickItGoesByItself() {
    editor()->buffer().SetText(u"set name abcdef\r\nwait 10\r\n");
    showPreview(false);
    auto *timer = preview()->findChild<QTimer *>("afterClick");
    QVERIFY(timer && timer->isActive());
    QVERIFY2(timer->interval() >= 2000 && timer->interval() <= 10000,
             qPrintable(QString::number(timer->interval())));
    timer->setInterval(0); // its time come at once
    QTRY_VERIFY(!preview()->isVisible());
}

// A rest of the mouse on a name of a window at the back shows nothing over the window in front.
void TestForm1Preview::notShownOverAWindowAtTheBack() {
    editor()->buffer().SetText(u"set name abcdef\r\nwait 10\r\n");
    editor()->SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, 50);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QSignalSpy rested(editor(), &ScriptEditor::mouseRested);
    const QPoint rest = editor()->pointAt(11).topLeft() + QPoint(0, 4);
    QTest::mouseMove(editor()->viewport(), rest + QPoint(3, 0));
    QTest::mouseMove(editor()->viewport(), rest);
    QTRY_VERIFY(rested.count() > 0);
    QVERIFY(!preview()->isVisible());
}

// A name wider than the screen shows its start, cut with "…", and the preview stays within the
// screen; so does a name far too long for any screen, of which only the start is read.
void TestForm1Preview::neverReachesPastTheScreen_data() {
    QTest::addColumn<bool>("byRest");
    QTest::addColumn<int>("letters");
    QTest::newRow("rest, wider than the screen") << true << 250;
    QTest::newRow("click, wider than the screen") << false << 250;
    // Far longer than what is read of a line (a megabyte costs the editor seconds to wrap).
    QTest::newRow("rest, 64 K letters") << true << (1 << 16);
    QTest::newRow("click, 64 K letters") << false << (1 << 16);
}

void TestForm1Preview::neverReachesPastTheScreen() {
    QFETCH(bool, byRest);
    QFETCH(int, letters);
    const QString name = u"WW^2"_s + QString(letters, u'W');
    editor()->buffer().SetText((u"set name "_s + name + u"\r\nwait 10\r\n"_s).toStdU16String());
    showPreview(byRest);
    const QString shown = preview()->accessibleName();
    QVERIFY2(shown.startsWith(u"WWWW"_s), qPrintable(shown.left(20)));
    QVERIFY(shown.endsWith(kEllipsis));
    QVERIFY2(shown.size() <= 400, qPrintable(QString::number(shown.size())));
    const QRect screen = preview()->screen()->availableGeometry();
    QVERIFY2(
        screen.contains(preview()->geometry()),
        qPrintable(
            QStringLiteral("%1 wide, the screen %2").arg(preview()->width()).arg(screen.width())));
}

// A name line longer than what is read of it, though its few letters there fit many times over,
// still shows that the name goes on; a caret whose digit is past what was read is no letter.
void TestForm1Preview::mostlyCodesPastWhatIsReadStillEndsCut_data() {
    QTest::addColumn<bool>("byRest");
    QTest::addColumn<QString>("letters"); // before the codes
    QTest::addColumn<QString>("shown");
    for (const bool byRest : {true, false}) {
        const char *how = byRest ? "rest" : "click";
        QTest::addRow("%s, read up to a code", how) << byRest << u"W"_s << u"W\u2026"_s;
        QTest::addRow("%s, read up to a caret", how) << byRest << u"WW"_s << u"WW\u2026"_s;
    }
}

void TestForm1Preview::mostlyCodesPastWhatIsReadStillEndsCut() {
    QFETCH(bool, byRest);
    QFETCH(QString, letters);
    QFETCH(QString, shown);
    // 24,000 units of codes, more than the 16 K read of a line.
    const QString name = letters + u"^1"_s.repeated(12'000) + u"WWW"_s;
    editor()->buffer().SetText((u"set name "_s + name + u"\r\nwait 10\r\n"_s).toStdU16String());
    showPreview(byRest);
    QCOMPARE(preview()->accessibleName(), shown);
}

QTEST_MAIN(TestForm1Preview)
#include "test_form1_preview.moc"
