// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour names in the window: the editor's context menu, the dialog and what OK does to the
// script.
#include "platform/picture_box.h"
#include "tests/design.h"
#include "tests/form1_fixture.h"
#include "tests/pixels.h"
#include "ui/colour_names_dialog.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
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

} // namespace

class TestColourNames : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contextMenuEndsWithColourNames_data();
    void contextMenuEndsWithColourNames();
    void startsWithCycleAndSevenColours();
    void okColoursEveryNameAsTheCommandLineDoes();
    void clicksBuildTheList();
    void okNeedsAColour();
    void cancelChangesNothing();
    void coloursTheSelectedLinesOnly();
    void oneUndoTakesItBack();
    void keepsItsChoices();
    void saysWhenThereIsNoNameLine();
    void swatchesWorkFromTheKeyboard();
    void randomPreviewsWhatOkWrites();

private:
    ScriptEditor *editor() const { return window.editor(); }
    QString text() const { return window.text(); }
    // Opens the dialog and hands it to the user's part, which must close it.
    void withDialog(std::function<void(ColourNamesDialog *)> user) {
        whenModal<ColourNamesDialog>(form, std::move(user));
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

void TestColourNames::startsWithCycleAndSevenColours() {
    editor()->buffer().SetText(script(2));
    withDialog([](ColourNamesDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), u" Colour names"_s);
        QCOMPARE(dialog->findChild<QComboBox *>("pattern")->currentText(), u"Cycle"_s);
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(),
                 u"Colours: ^1^2^3^4^5^6^7"_s);
        QCOMPARE(dialog->findChild<QWidget *>("preview")->accessibleName(),
                 u"-=ZOK=-Quillo-\n-=ZOK=-Quillo-"_s);
        QVERIFY(button(dialog, QDialogButtonBox::Ok)->isDefault());
        dialog->reject();
    });
    QCOMPARE(text(), QString::fromStdU16String(script(2)));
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
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(), u"Colours: ^0^4^8"_s);
        QTest::keyClick(dialog, Qt::Key_Backspace);
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(), u"Colours: ^0^4"_s);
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
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(), u"Colours: ^3"_s);
        dialog->reject();
    });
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
        QCOMPARE(dialog->findChild<QWidget *>("colours")->accessibleName(), u"Colours: ^7^7"_s);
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

QTEST_MAIN(TestColourNames)
#include "test_colour_names.moc"
