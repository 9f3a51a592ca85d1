// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/design.h"
#include "tests/form1_fixture.h"

#include <QLineEdit>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

// The main window's Edit commands on the script: Create script from the fields, Clear, undo
// and redo.
class TestForm1Editing : public Form1Cases {
    Q_OBJECT

private slots:
    // Each test function and data row runs against a freshly shown main window, closed afterwards.
    void init() { showWindow(); }
    void cleanup() { closeWindow(); }

    void createsTheScriptFromTheFields_data();
    void createsTheScriptFromTheFields();
    void fieldsKeepLongText();
    void clearsAndClearsTheSelection();
    void undoBringsBackAClearedScriptAndRedoTakesBothKeys_data();
    void undoBringsBackAClearedScriptAndRedoTakesBothKeys();
    void refusesStepsOutOfRange();
};

// The expected script is the step column repeated count times. In these rows the clan tag and name
// are joined with no separator, spaces around the steps number are accepted, an empty wait still
// writes "wait ", and zero steps gives an empty script.
void TestForm1Editing::createsTheScriptFromTheFields_data() {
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

void TestForm1Editing::createsTheScriptFromTheFields() {
    QFETCH(QString, clanTag);
    QFETCH(QString, name);
    QFETCH(QString, steps);
    QFETCH(QString, wait);
    QFETCH(QString, step);
    QFETCH(int, count);

    // Each field is emptied with select-all and Delete, then typed into key by key, so the values
    // arrive as user input rather than through setText.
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
    // In the "edited" row, for example, "set name Ace\r\nwait 25\r\n" appears three times.
    QCOMPARE(text(), step.repeated(count));
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{0});
    // The busy state must be entered exactly once for the whole script and be left again
    // afterwards.
    QCOMPARE(window.prompts->busyTimes, 1);
    QVERIFY(!window.prompts->busy);
}

// The fields keep all that is pasted, however long: here a name of 40,000 characters.
void TestForm1Editing::fieldsKeepLongText() {
    const QString name(40000, 'n');
    field("Text3")->clear();
    field("Text3")->insert(name); // what a paste does
    QCOMPARE(field("Text3")->text().size(), 40000);
    // A steps value of 1 gives a single step, with the default clan tag placed directly before the
    // long name.
    field("Text4")->setText("1");
    trigger("create");
    QCOMPARE(text(), "set name -=ZOK=-" + name + "\r\nwait 10\r\n");
}

void TestForm1Editing::clearsAndClearsTheSelection() {
    trigger("create");
    // In "set name -=ZOK=-…", the five characters from offset 4 are "name ". Deleting them leaves
    // "set -=ZOK=-Quillo-", with the caret kept at 4.
    editor()->buffer().SetSelStart(4);
    editor()->buffer().SetSelLength(5);
    trigger("clear2");
    QVERIFY(text().startsWith("set -=ZOK=-Quillo-\r\n"));
    QCOMPARE(editor()->buffer().SelStart(), std::size_t{4});
    trigger("clear");
    QVERIFY(text().isEmpty());
}

void TestForm1Editing::undoBringsBackAClearedScriptAndRedoTakesBothKeys_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Y") << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << (Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
}

// After the clear, Ctrl+Z must restore the script in one step, and the row's redo chord must clear
// it again, so clearing is a single undoable action for either key.
void TestForm1Editing::undoBringsBackAClearedScriptAndRedoTakesBothKeys() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, key);
    trigger("create");
    const QString script = text();
    trigger("clear");
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), script);
    QTest::keyClick(editor(), Qt::Key(key), modifiers);
    QVERIFY(text().isEmpty());
}

// The steps field's text reaches the rule (tests/test_parse_steps.cpp has every case of it).
void TestForm1Editing::refusesStepsOutOfRange() {
    // The editor holds "mine" so that a refused create can be seen to leave it untouched. 40000 is
    // above the 32767 limit named in the warning.
    editor()->buffer().SetText(u"mine");
    field("Text4")->setText(u"40000"_s);
    trigger("create");
    QCOMPARE(window.prompts->warnings,
             QStringList{u"The Steps value \u201c40000\u201d is out of range.\n\nSteps must be a "
                         u"number from -32768 to 32767."_s});
    QCOMPARE(text(), "mine");
}

QTEST_MAIN(TestForm1Editing)
#include "test_form1_editing.moc"
