// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Create script as the user meets it: what is appended, and what the user is told when
// nothing can be.
#include "files/create_script.h"
#include "script/memory_script_buffer.h"
#include "script/script_options.h"
#include "tests/design.h"
#include "tests/fakes.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

class TestCreateScript : public QObject {
    Q_OBJECT

private slots:
    void appendsTheSteps();
    void refusesStepsOutOfRange_data();
    void refusesStepsOutOfRange();
    void refusesAScriptTooLarge_data();
    void refusesAScriptTooLarge();
};

void TestCreateScript::appendsTheSteps() {
    MemoryScriptBuffer editor;
    editor.SetText(u"mine\r\n");
    RecordingPrompts prompts;
    ScriptOptions options = defaultOptions();
    options.steps = u"2";
    QCOMPARE(CreateScript(editor, options, prompts), FileOutcome::Done);
    QCOMPARE(editor.Text(),
             u"mine\r\n" + std::u16string(design::kDefaultStep) + design::kDefaultStep);
    QVERIFY(prompts.warnings.isEmpty() && prompts.errors.isEmpty());
}

// The user is told the value as typed (tests/test_parse_steps.cpp has which values are refused).
void TestCreateScript::refusesStepsOutOfRange_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shownAs");
    QTest::newRow("40000") << u"40000"_s << u"\u201c40000\u201d"_s;
    // The start of a long value only, so that the message fits the screen.
    QTest::newRow("a megabyte of digits")
        << QString(1 << 20, u'9') << u"\u201c"_s + QString(40, u'9') + u"\u2026\u201d"_s;
}

void TestCreateScript::refusesStepsOutOfRange() {
    QFETCH(QString, steps);
    QFETCH(QString, shownAs);
    MemoryScriptBuffer editor;
    editor.SetText(u"mine");
    RecordingPrompts prompts;
    ScriptOptions options = defaultOptions();
    options.steps = steps.toStdU16String();
    QCOMPARE(CreateScript(editor, options, prompts), FileOutcome::Failed);
    QCOMPARE(prompts.warnings,
             QStringList{u"The Steps value "_s + shownAs +
                         u" is out of range.\n\nSteps must be a number from -32768 to 32767."_s});
    QCOMPARE(QString::fromStdU16String(editor.Text()), u"mine"_s);
}

// One Create script appends at most 4,194,304 characters, and a script holds at most
// 134,217,728.
void TestCreateScript::refusesAScriptTooLarge_data() {
    QTest::addColumn<bool>("nearlyFull");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");
    QTest::newRow("more than one Create script writes")
        << false << QString(200, u'N')
        << u"This script would be too large for the editor: one Create script writes at most "
           u"4,194,304 characters.\n\nUse fewer steps or a shorter clan tag, name or wait."_s;
    QTest::newRow("more than the script holds")
        << true << u"Quillo"_s
        << u"The script would be too large: it holds at most 134,217,728 characters.\n\nSave it "
           u"and clear the editor, or add less at a time."_s;
}

void TestCreateScript::refusesAScriptTooLarge() {
    QFETCH(bool, nearlyFull);
    QFETCH(QString, name);
    QFETCH(QString, told);
    MemoryScriptBuffer memory;
    NearlyFullBuffer full;
    ScriptBuffer &editor = nearlyFull ? static_cast<ScriptBuffer &>(full) : memory;
    RecordingPrompts prompts;
    ScriptOptions options = defaultOptions();
    options.name = name.toStdU16String();
    options.steps = nearlyFull ? u"1" : u"32767";
    QCOMPARE(CreateScript(editor, options, prompts), FileOutcome::Failed);
    QCOMPARE(prompts.warnings, QStringList{told});
    QVERIFY(!full.changed && memory.length() == 0);
}

QTEST_GUILESS_MAIN(TestCreateScript)
#include "test_create_script.moc"
