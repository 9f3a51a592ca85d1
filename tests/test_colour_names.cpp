// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour names in the window: the editor's context menu, the dialog and what OK does to the
// script.
#include "platform/picture_box.h"
#include "platform/translations.h"
#include "tests/design.h"
#include "tests/form1_fixture.h"
#include "tests/pixels.h"
#include "ui/colour_names_dialog.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

const std::u16string kStep = design::kDefaultStep;

std::u16string script(int steps, const std::u16string &step = kStep) {
    std::u16string text;
    for (int i = 0; i < steps; ++i)
        text += step;
    return text;
}

QPushButton *button(ColourNamesDialog *dialog, QDialogButtonBox::StandardButton which) {
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// The colours a picture shows from left to right, each run once: only the given colours count, and
// a column that shows two of them at once counts for neither.
QList<QColor> colourRuns(const QImage &image, const QList<QColor> &colours) {
    QList<QColor> runs;
    for (int x = 0; x < image.width(); ++x) {
        QList<QColor> found;
        for (int y = 0; y < image.height(); ++y)
            if (const QColor at = pixel(image, x, y); colours.contains(at) && !found.contains(at))
                found << at;
        if (found.size() == 1 && (runs.isEmpty() || runs.last() != found[0]))
            runs << found[0];
    }
    return runs;
}

// The widgets a layout places, those of its inner layouts too.
void placedWidgets(const QLayout *layout, QList<const QWidget *> &widgets) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (const QWidget *widget = item->widget(); widget && widget->isVisible())
            widgets << widget;
        else if (item->layout())
            placedWidgets(item->layout(), widgets);
    }
}

QString nameOf(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return u"label \u201c"_s + label->text().left(24) + u"\u201d"_s;
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// What is wrong with the window's layout as it stands: a widget past the window's edge, one
// smaller than its contents need, two on top of each other, or room left over below them.
QStringList layoutFaults(const QWidget *window) {
    QStringList faults;
    QList<const QWidget *> widgets;
    placedWidgets(window->layout(), widgets);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget *widget = widgets[i];
        const QRect at = widget->geometry();
        if (!window->rect().contains(at))
            faults << nameOf(widget) + u" goes past the window"_s;
        const int needed = widget->hasHeightForWidth() ? widget->heightForWidth(at.width())
                                                       : widget->minimumSizeHint().height();
        if (at.height() < needed || at.width() < widget->minimumSizeHint().width())
            faults << u"%1 is cut: %2 pixels high of %3"_s.arg(nameOf(widget))
                          .arg(at.height())
                          .arg(needed);
        for (qsizetype j = i + 1; j < widgets.size(); ++j)
            if (at.intersects(widgets[j]->geometry()))
                faults << nameOf(widget) + u" overlaps "_s + nameOf(widgets[j]);
    }
    const int wanted = window->layout()->totalHeightForWidth(window->width());
    if (window->height() > wanted)
        faults << u"%1 pixels of gaps"_s.arg(window->height() - wanted);
    return faults;
}

// The program in a language, as it starts under a locale of it.
void speak(const char *locale) {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    installTranslations(*QCoreApplication::instance(), QLocale().uiLanguages());
}

void silence() {
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    QLocale::setDefault(QLocale::c());
}

// The squares of colour a picture shows, row by row and from left to right, with their size:
// each must be whole, as large as the first one.
QList<QColor> wholeSquares(const QImage &image, const QList<QColor> &colours) {
    QList<QColor> squares;
    QSize first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor at = pixel(image, x, y);
            if (!colours.contains(at) || (x > 0 && pixel(image, x - 1, y) == at) ||
                (y > 0 && pixel(image, x, y - 1) == at))
                continue;
            int width = 0, height = 0;
            while (x + width < image.width() && pixel(image, x + width, y) == at)
                ++width;
            while (y + height < image.height() && pixel(image, x, y + height) == at)
                ++height;
            if (first.isEmpty())
                first = QSize(width, height);
            if (QSize(width, height) == first && x + width < image.width() &&
                y + height < image.height())
                squares << at;
            else
                squares << QColor(); // cut
        }
    return squares;
}

} // namespace

class TestColourNames : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contextMenuEndsWithColourNames_data();
    void contextMenuEndsWithColourNames();
    void shiftF10OpensTheContextMenuAtTheCaret();
    void startsWithCycleAndSevenColours();
    void eachCaptionHoldsItsPattern_data();
    void eachCaptionHoldsItsPattern();
    void okColoursEveryNameAsTheCommandLineDoes();
    void clicksBuildTheList();
    void okNeedsAColour();
    void cancelChangesNothing();
    void coloursTheSelectedLinesOnly();
    void oneUndoTakesItBack();
    void keepsItsChoices();
    void saysWhatThePatternWillDo_data();
    void saysWhatThePatternWillDo();
    void saysWhenThereIsNoNameLine();
    void previewCutsAHugeName();
    void swatchesWorkFromTheKeyboard();
    void randomPreviewsWhatOkWrites();
    void laysItselfOutAgain_data();
    void laysItselfOutAgain();
    void showsEveryChosenColour();
    void manyColoursScroll();
    void backspaceWorksWhereverTheFocusIs_data();
    void backspaceWorksWhereverTheFocusIs();
    void aTextFieldKeepsItsBackspace();
    void opensOnThePatternBoxEveryTime();

private:
    ScriptEditor *editor() const { return window.editor(); }
    QString text() const { return window.text(); }
    // Opens the dialog and hands it to the user's part, which must close it, once it is the
    // window the keys go to.
    void withDialog(std::function<void(ColourNamesDialog *)> user) {
        whenModal<ColourNamesDialog>(form, [user](ColourNamesDialog *dialog) {
            // Should it never be, the user's part fails on the keys it sends.
            static_cast<void>(
                QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
            user(dialog);
        });
        window.trigger("colourNames");
    }

    Form1Fixture window;
    Form1 *form = nullptr;
};

void TestColourNames::init() {
    window.make();
    form = window.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void TestColourNames::cleanup() {
    window.destroy();
    silence();
}

// The context menu, from the mouse or the keyboard, ends with Colour names and Play script after
// a separator; the editor's own entries come first.
void TestColourNames::contextMenuEndsWithColourNames_data() {
    QTest::addColumn<int>("reason");
    QTest::newRow("mouse") << int(QContextMenuEvent::Mouse);
    QTest::newRow("keyboard") << int(QContextMenuEvent::Keyboard);
}

void TestColourNames::contextMenuEndsWithColourNames() {
    QFETCH(int, reason);
    QContextMenuEvent event(QContextMenuEvent::Reason(reason), QPoint(20, 20),
                            editor()->viewport()->mapToGlobal(QPoint(20, 20)));
    // A right click reaches the editor through its viewport; the keyboard, the editor itself.
    QApplication::sendEvent(reason == QContextMenuEvent::Mouse ? editor()->viewport()
                                                               : static_cast<QWidget *>(editor()),
                            &event);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    const QList<QAction *> actions = menu->actions();
    QVERIFY(actions.size() > 3);
    QCOMPARE(actions.last()->text(), u"Play script"_s);
    QCOMPARE(actions[actions.size() - 2]->text(), u"Colour names\u2026"_s);
    QVERIFY(actions[actions.size() - 3]->isSeparator());
    QVERIFY(actions.first()->text().contains(u"Undo"_s));
    menu->close();
}

// Shift+F10, as the window system hands the keys over, opens the menu as the Menu key does:
// below the caret, taking the keys that follow, so that Up and Return choose its last entry and
// type nothing.
void TestColourNames::shiftF10OpensTheContextMenuAtTheCaret() {
    editor()->buffer().SetText(u"set name ab\r\nwait 10\r\n");
    editor()->buffer().SetSelStart(13);
    editor()->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    const QRect caret = editor()->caretPoint();
    QCOMPARE(menu->pos(), editor()->viewport()->mapToGlobal(caret.bottomLeft()));
    QTest::keyClick(form->windowHandle(), Qt::Key_Up);
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(text(), u"set name ab\r\nwait 10\r\n"_s);
    QWidget *play = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == u" Play"_s)
            play = widget;
    QVERIFY2(play, "Up and Return did not choose Play script");
    play->close();
}

void TestColourNames::startsWithCycleAndSevenColours() {
    editor()->buffer().SetText(script(2));
    withDialog([](ColourNamesDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), u" Colour names"_s);
        QCOMPARE(dialog->findChild<QComboBox *>("pattern")->currentText(), u"Cycle"_s);
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(),
                 u"Colours: red, green, yellow, blue, cyan, dark red, white"_s);
        QCOMPARE(dialog->findChild<QWidget *>("preview")->accessibleName(),
                 u"-=ZOK=-Quillo-\n-=ZOK=-Quillo-"_s);
        QVERIFY(button(dialog, QDialogButtonBox::Ok)->isDefault());
        dialog->reject();
    });
    QCOMPARE(text(), QString::fromStdU16String(script(2)));
}

// The pattern chosen is the one its caption names, in whatever order the captions are offered.
void TestColourNames::eachCaptionHoldsItsPattern_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pattern");
    QTest::newRow("Cycle") << u"Cycle"_s << int(ColourPattern::Cycle);
    QTest::newRow("Wave") << u"Wave"_s << int(ColourPattern::Wave);
    QTest::newRow("Sweep") << u"Sweep"_s << int(ColourPattern::Sweep);
    QTest::newRow("Random") << u"Random"_s << int(ColourPattern::Random);
}

void TestColourNames::eachCaptionHoldsItsPattern() {
    QFETCH(QString, caption);
    QFETCH(int, pattern);
    ColourNamesDialog dialog;
    auto *combo = dialog.findChild<QComboBox *>("pattern");
    QCOMPARE(combo->count(), 4);
    const int at = combo->findText(caption);
    QVERIFY(at >= 0);
    QCOMPARE(combo->itemData(at), QVariant(pattern));
    combo->setCurrentIndex(at);
    QCOMPARE(int(dialog.options().pattern), pattern);
}

// The defaults on the default script write exactly what --create --pattern cycle writes.
void TestColourNames::okColoursEveryNameAsTheCommandLineDoes() {
    window.trigger("create");
    withDialog([](ColourNamesDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    QString expected;
    for (int k = 0; k < 10; ++k)
        expected += u"set name ^"_s + QChar(u"1234567"[k % 7]) + u"-=ZOK=-Quillo-\r\nwait 10\r\n"_s;
    QCOMPARE(text(), expected);
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{0});
    QCOMPARE(editor()->buffer().SelLength(), std::size_t{0});
}

// Clear empties the list, each swatch click adds its colour, Backspace takes the last one out;
// OK then colours by that list.
void TestColourNames::clicksBuildTheList() {
    editor()->buffer().SetText(u"set name ab\r\nset name ab\r\n");
    withDialog([](ColourNamesDialog *dialog) {
        dialog->findChild<QComboBox *>("pattern")->setCurrentIndex(1); // Wave
        QTest::mouseClick(dialog->findChild<QPushButton *>("clear"), Qt::LeftButton);
        for (const char *control : {"Picture11", "Picture5", "Picture9"})
            QTest::mouseClick(dialog->findChild<PictureBox *>(control), Qt::LeftButton);
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(),
                 u"Colours: black, blue, purple"_s);
        QTest::keyClick(dialog, Qt::Key_Backspace);
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(),
                 u"Colours: black, blue"_s);
        QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(text(), u"set name ^0a^4b\r\nset name ^4a^0b\r\n"_s);
}

void TestColourNames::okNeedsAColour() {
    editor()->buffer().SetText(u"set name ab");
    withDialog([](ColourNamesDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>("clear"), Qt::LeftButton);
        QVERIFY(!button(dialog, QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(), u"Colours: none"_s);
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->findChild<PictureBox *>("Picture2"), Qt::LeftButton);
        QVERIFY(button(dialog, QDialogButtonBox::Ok)->isEnabled());
        dialog->accept();
    });
    QCOMPARE(text(), u"set name ^1ab"_s);
}

void TestColourNames::cancelChangesNothing() {
    editor()->buffer().SetText(u"set name ab\r\n");
    editor()->buffer().setSelection(10, 1);
    withDialog([](ColourNamesDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QCOMPARE(text(), u"set name ab\r\n"_s);
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{10});
    QCOMPARE(editor()->buffer().SelLength(), std::size_t{1});
}

void TestColourNames::coloursTheSelectedLinesOnly() {
    editor()->buffer().SetText(u"set name a\r\nwait 1\r\nset name b\r\nwait 1\r\nset name c\r\n");
    editor()->buffer().setSelection(22, 10); // from the second name into the wait after it
    withDialog([](ColourNamesDialog *dialog) {
        QCOMPARE(dialog->findChild<QWidget *>("preview")->accessibleName(), u"b"_s);
        dialog->accept();
    });
    QCOMPARE(text(), u"set name a\r\nwait 1\r\nset name ^1b\r\nwait 1\r\nset name c\r\n"_s);
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{20});
}

void TestColourNames::oneUndoTakesItBack() {
    editor()->buffer().SetText(script(50));
    withDialog([](ColourNamesDialog *dialog) { dialog->accept(); });
    QVERIFY(text().startsWith(u"set name ^1"_s));
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), QString::fromStdU16String(script(50)));
}

void TestColourNames::keepsItsChoices() {
    editor()->buffer().SetText(u"set name ab");
    withDialog([](ColourNamesDialog *dialog) {
        dialog->findChild<QComboBox *>("pattern")->setCurrentIndex(2); // Sweep
        QTest::mouseClick(dialog->findChild<QPushButton *>("clear"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<PictureBox *>("Picture4"), Qt::LeftButton);
        dialog->reject();
    });
    withDialog([](ColourNamesDialog *dialog) {
        QCOMPARE(dialog->findChild<QComboBox *>("pattern")->currentText(), u"Sweep"_s);
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(), u"Colours: yellow"_s);
        dialog->reject();
    });
}

void TestColourNames::saysWhatThePatternWillDo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectedLines"); // from the start; 0: nothing selected
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("effect");
    const auto steps = [](int count, const char16_t *name) {
        return QString::fromStdU16String(
            script(count, u"set name " + std::u16string(name) + u"\r\nwait 10\r\n"));
    };
    const QString defaults = QString::fromStdU16String(script(10));
    QTest::newRow("Cycle") << defaults << 0 << 0 << u"1234567"_s
                           << u"Cycle uses ^1 ^2 ^3 ^4 ^5 ^6 ^7: each name all in one colour, the "
                              u"next of the list at each step."_s;
    QTest::newRow("Wave, a whole pass and more")
        << defaults << 0 << 1 << u"1234567"_s
        << u"Wave uses ^1 ^2 ^3 ^4 ^5 ^6 ^7, moved one letter on at each step. A whole pass, "
           u"every letter in every colour, takes 7 steps; the script has 10."_s;
    QTest::newRow("Wave, short of a pass")
        << steps(2, u"abcd") << 0 << 1 << u"123"_s
        << u"Wave uses ^1 ^2 ^3, moved one letter on at each step. A whole pass, every letter in "
           u"every colour, takes 3 steps; the script has 2, so no letter shows every colour."_s;
    QTest::newRow("Wave, one colour")
        << steps(1, u"ab") << 0 << 1 << u"9"_s
        << u"Wave uses ^9, moved one letter on at each step. A whole pass, every letter in every "
           u"colour, takes 1 step; the script has 1."_s;
    QTest::newRow("Sweep, three colours, 8 steps on 11 letters")
        << steps(8, u"Quillo-Bran") << 0 << 2 << u"123"_s
        << u"Sweep uses the first two colours, ^1 and ^2: one letter lit in the second, one "
           u"letter on at each step. A whole pass over the 11 letters of the first name takes 11 "
           u"steps; the script has 8, so 3 letters are never lit."_s;
    QTest::newRow("Sweep, the default script")
        << defaults << 0 << 2 << u"1234567"_s
        << u"Sweep uses the first two colours, ^1 and ^2: one letter lit in the second, one "
           u"letter on at each step. A whole pass over the 14 letters of the first name takes 14 "
           u"steps; the script has 10, so 4 letters are never lit."_s;
    QTest::newRow("Sweep, codes and blanks are no letters, one unlit")
        << steps(2, u"^1a b\tc") << 0 << 2 << u"40"_s
        << u"Sweep uses the first two colours, ^4 and ^0: one letter lit in the second, one "
           u"letter on at each step. A whole pass over the 3 letters of the first name takes 3 "
           u"steps; the script has 2, so 1 letter is never lit."_s;
    QTest::newRow("Sweep, a whole pass")
        << steps(3, u"x") << 0 << 2 << u"12"_s
        << u"Sweep uses the first two colours, ^1 and ^2: one letter lit in the second, one "
           u"letter on at each step. A whole pass over the 1 letter of the first name takes 1 "
           u"step; the script has 3."_s;
    QTest::newRow("Sweep, the selected lines only")
        << steps(10, u"abcd") << 6 << 2 << u"12"_s
        << u"Sweep uses the first two colours, ^1 and ^2: one letter lit in the second, one "
           u"letter on at each step. A whole pass over the 4 letters of the first name takes 4 "
           u"steps; the selection has 3, so 1 letter is never lit."_s;
    QTest::newRow("Sweep, one colour")
        << steps(4, u"abcd") << 0 << 2 << u"5"_s
        << u"Sweep needs two colours: with ^5 alone, every letter is in it and none is lit."_s;
    QTest::newRow("Random") << defaults << 0 << 3 << u"04"_s
                            << u"Random uses ^0 ^4: each letter in one of them, never in the "
                               u"colour of the letter before it."_s;
}

// A label tells what the pattern chosen will do with the name lines OK colours, and follows each
// change of the pattern and the colours.
void TestColourNames::saysWhatThePatternWillDo() {
    QFETCH(QString, text);
    QFETCH(int, selectedLines);
    QFETCH(int, pattern);
    QFETCH(QString, colours);
    QFETCH(QString, effect);
    editor()->buffer().SetText(text.toStdU16String());
    if (selectedLines > 0) {
        qsizetype end = 0;
        for (int i = 0; i < selectedLines; ++i)
            end = text.indexOf(u"\r\n"_s, end) + 2;
        editor()->buffer().setSelection(0, std::size_t(end));
    }
    QString shown = u"(no label)"_s;
    withDialog([&](ColourNamesDialog *dialog) {
        dialog->findChild<QComboBox *>("pattern")->setCurrentIndex(pattern);
        QTest::mouseClick(dialog->findChild<QPushButton *>("clear"), Qt::LeftButton);
        for (const QChar digit : colours) {
            const char16_t code[] = {u'^', digit.unicode(), 0};
            QTest::mouseClick(dialog->findChild<PictureBox *>(design::swatchOf(code).control),
                              Qt::LeftButton);
        }
        if (const auto *label = dialog->findChild<QLabel *>("effect"))
            shown = label->text();
        dialog->reject();
    });
    QCOMPARE(shown, effect);
}

// A name far too long for the dialog shows its start, cut with "…", in its three names; OK colours
// the whole name all the same.
void TestColourNames::previewCutsAHugeName() {
    const std::u16string huge(1 << 16, u'n'); // far longer than a screen shows
    editor()->buffer().SetText(u"set name ab\r\nset name " + huge + u"\r\nset name cd\r\n");
    withDialog([](ColourNamesDialog *dialog) {
        const QStringList names =
            dialog->findChild<QWidget *>("preview")->accessibleName().split(u'\n');
        QCOMPARE(names.size(), 3);
        QCOMPARE(names[0], u"ab"_s);
        QVERIFY2(names[1].startsWith(u"nnnn"_s) && names[1].endsWith(u"\u2026"_s),
                 qPrintable(names[1].left(20)));
        QVERIFY2(names[1].size() <= 400, qPrintable(QString::number(names[1].size())));
        QCOMPARE(names[2], u"cd"_s);
        dialog->accept();
    });
    QVERIFY(text().contains(QString::fromStdU16String(huge)));
}

void TestColourNames::saysWhenThereIsNoNameLine() {
    editor()->buffer().SetText(u"wait 10\r\n");
    window.trigger("colourNames");
    QCOMPARE(window.prompts->warnings,
             QStringList{u"There is no \u201cset name\u201d line to colour here.\n\nSelect the "
                         u"lines to colour, or select nothing to colour every name of the "
                         u"script."_s});
    QCOMPARE(text(), u"wait 10\r\n"_s);
}

// Tab reaches each swatch, whose name is its main-window swatch's; Space or Enter adds it.
void TestColourNames::swatchesWorkFromTheKeyboard() {
    editor()->buffer().SetText(u"set name ab");
    withDialog([](ColourNamesDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>("clear"), Qt::LeftButton);
        auto *white = dialog->findChild<PictureBox *>("Picture8");
        QCOMPARE(white->accessibleName(), u"^7 (white)"_s);
        QVERIFY(white->focusPolicy() & Qt::TabFocus);
        white->setFocus(Qt::TabFocusReason);
        QTest::keyClick(white, Qt::Key_Space);
        QTest::keyClick(white, Qt::Key_Return);
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(),
                 u"Colours: white, white"_s);
        QVERIFY(dialog->isVisible()); // Enter on a swatch adds it, and does not press OK
        dialog->reject();
    });
}

// Random's preview shows the very colours OK then writes, letter by letter.
void TestColourNames::randomPreviewsWhatOkWrites() {
    editor()->buffer().SetText(u"set name HHHHHHHHHHHH\r\n");
    const QList<QColor> colours{Qt::red, Qt::green, Qt::yellow};
    QList<QColor> previewed;
    withDialog([&](ColourNamesDialog *dialog) {
        dialog->findChild<QComboBox *>("pattern")->setCurrentIndex(3); // Random
        QTest::mouseClick(dialog->findChild<QPushButton *>("clear"), Qt::LeftButton);
        for (const char *control : {"Picture2", "Picture3", "Picture4"})
            QTest::mouseClick(dialog->findChild<PictureBox *>(control), Qt::LeftButton);
        previewed = colourRuns(shot(dialog->findChild<QWidget *>("preview")), colours);
        dialog->accept();
    });
    const QString line = text();
    QList<QColor> written; // each letter's colour, from the code before it
    QColor colour;
    for (qsizetype i = 9; i + 1 < line.size() && line[i] != u'\r'; ++i) {
        if (line[i] == u'^') {
            const char16_t code[] = {u'^', line[++i].unicode(), 0};
            colour = QColor(QRgb(design::swatchOf(code).rgb));
        } else if (written.isEmpty() || written.last() != colour) {
            written << colour;
        }
    }
    QVERIFY2(written.size() > 2, qPrintable(line));
    QCOMPARE(previewed, written);
}

// Each pattern chosen with the dialog open, and the colours changed, lay it out as they need in
// every language: nothing on top of anything else, nothing cut, no room left over; back on the
// pattern it opened with, it stands as it opened.
void TestColourNames::laysItselfOutAgain_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("opened");
    for (const char *locale : {"en_US", "de_DE", "fr_FR", "es_ES", "pt_BR", "pl_PL", "ru_RU"})
        for (const auto &[caption, pattern] :
             {std::pair{"Cycle", 0}, {"Wave", 1}, {"Sweep", 2}, {"Random", 3}})
            QTest::addRow("%s, opened on %s", locale, caption) << QByteArray(locale) << pattern;
}

void TestColourNames::laysItselfOutAgain() {
    QFETCH(QByteArray, locale);
    QFETCH(int, opened);
    speak(locale.constData());
    ColourNamesDialog dialog;
    auto *pattern = dialog.findChild<QComboBox *>("pattern");
    pattern->setCurrentIndex(opened);
    dialog.setPreviewLines({3, u"-=ZOK=-Quillo-"});
    dialog.setNameLineCount(10, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString where = QString::fromLatin1(locale) + u", "_s;
    QVERIFY2(layoutFaults(&dialog).isEmpty(),
             qPrintable(where + u"as opened: "_s + layoutFaults(&dialog).join(u"; "_s)));
    const QSize openedSize = dialog.size();
    for (const int next : {(opened + 1) % 4, (opened + 2) % 4, (opened + 3) % 4, opened}) {
        pattern->setCurrentIndex(next);
        QApplication::processEvents();
        const QStringList faults = layoutFaults(&dialog);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(where + pattern->currentText() + u": "_s + faults.join(u"; "_s)));
    }
    QCOMPARE(dialog.size(), openedSize);
    // Colours enough for several rows of the strip, and back to none.
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(dialog.findChild<PictureBox *>(u"Picture%1"_s.arg(2 + i % 10)),
                          Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY2(layoutFaults(&dialog).isEmpty(),
             qPrintable(where + u"37 colours: "_s + layoutFaults(&dialog).join(u"; "_s)));
    QTest::mouseClick(dialog.findChild<QPushButton *>("clear"), Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY2(layoutFaults(&dialog).isEmpty(),
             qPrintable(where + u"no colour: "_s + layoutFaults(&dialog).join(u"; "_s)));
}

// Fourteen colours chosen show as fourteen whole squares in the strip, in their order.
void TestColourNames::showsEveryChosenColour() {
    editor()->buffer().SetText(u"set name ab");
    QList<QColor> shown;
    withDialog([&](ColourNamesDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>("clear"), Qt::LeftButton);
        for (const char *control :
             {"Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8",
              "Picture9", "Picture10", "Picture11", "Picture2", "Picture3", "Picture4", "Picture5"})
            QTest::mouseClick(dialog->findChild<PictureBox *>(control), Qt::LeftButton);
        QApplication::processEvents();
        shown = wholeSquares(shot(dialog->findChild<QWidget *>("colours")),
                             {Qt::red, Qt::green, Qt::yellow, Qt::blue, Qt::cyan});
        dialog->reject();
    });
    const QList<QColor> chosen{Qt::red, Qt::green, Qt::yellow, Qt::blue, Qt::cyan,
                               Qt::red, Qt::green, Qt::yellow, Qt::blue};
    QCOMPARE(shown, chosen); // ^1 ^2 ^3 ^4 ^5 of the first ten, ^1 ^2 ^3 ^4 of the rest
}

// Two hundred colours keep the window on the screen: their strip scrolls, shows the last one chosen
// and takes the focus for its keys; back to a few, it neither scrolls nor takes the focus.
void TestColourNames::manyColoursScroll() {
    ColourNamesDialog dialog;
    dialog.setPreviewLines({3, u"-=ZOK=-Quillo-"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int i = 0; i < 200; ++i)
        QTest::mouseClick(dialog.findChild<PictureBox *>(u"Picture%1"_s.arg(2 + i % 10)),
                          Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY2(layoutFaults(&dialog).isEmpty(), qPrintable(layoutFaults(&dialog).join(u"; "_s)));
    QVERIFY(dialog.frameGeometry().height() <= dialog.screen()->availableGeometry().height());
    auto *strip = dialog.findChild<QScrollArea *>();
    QVERIFY(strip);
    const QWidget *colours = dialog.findChild<QWidget *>("colours");
    QVERIFY(colours->height() >= colours->heightForWidth(colours->width())); // every row in it
    const QScrollBar *bar = strip->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(strip->focusPolicy() & Qt::TabFocus);
    for (int i = 0; i < 200; ++i)
        QTest::keyClick(&dialog, Qt::Key_Backspace);
    QApplication::processEvents();
    QCOMPARE(colours->accessibleName(),
             u"Colours: red, green, yellow, blue, cyan, dark red, white"_s);
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(strip->focusPolicy(), Qt::NoFocus);
    QVERIFY2(layoutFaults(&dialog).isEmpty(), qPrintable(layoutFaults(&dialog).join(u"; "_s)));
}

// Backspace takes the last colour out, and Alt+L clears them, from every control of the dialog.
void TestColourNames::backspaceWorksWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("the pattern box") << u"pattern"_s;
    QTest::newRow("a swatch") << u"Picture5"_s;
    QTest::newRow("Clear") << u"clear"_s;
    QTest::newRow("Cancel") << u"cancel"_s;
}

void TestColourNames::backspaceWorksWhereverTheFocusIs() {
    QFETCH(QString, control);
    editor()->buffer().SetText(u"set name ab");
    QStringList names;
    withDialog([&](ColourNamesDialog *dialog) {
        QWidget *focus = control == u"cancel"_s ? button(dialog, QDialogButtonBox::Cancel)
                                                : dialog->findChild<QWidget *>(control);
        focus->setFocus(Qt::TabFocusReason);
        static_cast<void>( // the names compared below tell
            QTest::qWaitFor([focus] { return QApplication::focusWidget() == focus; }));
        QWidget *colours = dialog->findChild<QWidget *>("colours");
        QTest::keyClick(focus, Qt::Key_Backspace);
        names << colours->accessibleName();
        QTest::keyClick(focus, Qt::Key_Backspace);
        names << colours->accessibleName();
        QTest::keyClick(focus, Qt::Key_L, Qt::AltModifier);
        // A mnemonic clicks its button a moment later.
        static_cast<void>(
            QTest::qWaitFor([colours] { return colours->accessibleName() == u"Colours: none"_s; }));
        names << colours->accessibleName();
        dialog->reject();
    });
    QCOMPARE(names,
             (QStringList{u"Colours: red, green, yellow, blue, cyan, dark red"_s,
                          u"Colours: red, green, yellow, blue, cyan"_s, u"Colours: none"_s}));
}

// In a line of text Backspace takes out a letter of it, and no colour.
void TestColourNames::aTextFieldKeepsItsBackspace() {
    ColourNamesDialog dialog;
    auto *field = new QLineEdit(u"abc"_s, &dialog);
    dialog.layout()->addWidget(field);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    field->setFocus();
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), u"ab"_s);
    QCOMPARE(dialog.findChild<QWidget *>("colours")->accessibleName(),
             u"Colours: red, green, yellow, blue, cyan, dark red, white"_s);
}

// Each time it opens, the focus is on the pattern box and Enter presses OK, wherever the focus was
// when it last closed.
void TestColourNames::opensOnThePatternBoxEveryTime() {
    editor()->buffer().SetText(u"set name ab");
    for (const char *last : {"Picture3", "clear", "pattern"}) {
        QWidget *focus = nullptr;
        bool isDefault = false;
        withDialog([&](ColourNamesDialog *dialog) {
            focus = QApplication::focusWidget();
            isDefault = button(dialog, QDialogButtonBox::Ok)->isDefault();
            dialog->findChild<QWidget *>(last)->setFocus(Qt::TabFocusReason);
            dialog->reject();
        });
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), u"pattern"_s);
        QVERIFY(isDefault);
    }
    withDialog(
        [](ColourNamesDialog *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    QCOMPARE(text(), u"set name ^1ab"_s);
}

QTEST_MAIN(TestColourNames)
#include "test_colour_names.moc"
