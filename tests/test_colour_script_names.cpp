// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour names as the user meets it: what it colours, how long work is shown and stopped, and what
// the user is told when nothing can be coloured.
#include "files/colour_names.h"
#include "script/memory_script_buffer.h"
#include "tests/fakes.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

class TestColourScriptNames : public QObject {
    Q_OBJECT

private slots:
    void coloursInOneStepUnderTheBusyCursor();
    void readsTheScriptOnceForTheChoiceAndTheColours();
    void cancelledChoiceLeavesTheScript();
    void cancelLeavesTheScript();
    void refusedPastTheScriptLimit_data();
    void refusedPastTheScriptLimit();
};

void TestColourScriptNames::coloursInOneStepUnderTheBusyCursor() {
    MemoryScriptBuffer editor;
    editor.SetText(u"set name ab\r\nwait 1\r\n");
    RecordingPrompts prompts;
    QCOMPARE(ColourScriptNames(editor, {ColourPattern::Wave, u"12", 0}, prompts),
             FileOutcome::Done);
    QCOMPARE(editor.Text(), u"set name ^1a^2b\r\nwait 1\r\n");
    QCOMPARE(prompts.busyTimes, 1);
    QVERIFY(prompts.warnings.isEmpty() && prompts.errors.isEmpty());
}

// The user chooses from the names the script had when Colour names began; the colours go into that
// same text, read once.
void TestColourScriptNames::readsTheScriptOnceForTheChoiceAndTheColours() {
    CountingBuffer editor(u"set name ab\r\nwait 1\r\nset name cd\r\nset name e\r\nset name f\r\n");
    RecordingPrompts prompts;
    std::optional<NamesToColour> shown;
    const auto choose = [&](const NamesToColour &names) -> std::optional<PatternOptions> {
        shown = names;
        return PatternOptions{ColourPattern::Cycle, u"12", 0};
    };
    QCOMPARE(ColourScriptNames(editor, choose, prompts), FileOutcome::Done);
    QCOMPARE(editor.reads, 1);
    QVERIFY(shown);
    QCOMPARE(shown->firstLines,
             (std::vector<std::u16string>{u"set name ab", u"set name cd", u"set name e"}));
    QCOMPARE(shown->count, std::size_t{4});
    QCOMPARE(shown->selection, false);
    QCOMPARE(editor.Text(),
             u"set name ^1ab\r\nwait 1\r\nset name ^2cd\r\nset name ^1e\r\nset name ^2f\r\n");
}

void TestColourScriptNames::cancelledChoiceLeavesTheScript() {
    CountingBuffer editor(u"set name ab\r\n");
    RecordingPrompts prompts;
    QCOMPARE(
        ColourScriptNames(
            editor, [](const NamesToColour &) { return std::optional<PatternOptions>(); }, prompts),
        FileOutcome::Cancelled);
    QCOMPARE(editor.Text(), u"set name ab\r\n");
    QCOMPARE(prompts.busyTimes, 0);
    QVERIFY(prompts.warnings.isEmpty() && prompts.errors.isEmpty());
}

// A script of more than a step's length tells how far the colouring has come; Cancel there leaves
// it as it was.
void TestColourScriptNames::cancelLeavesTheScript() {
    MemoryScriptBuffer editor;
    std::u16string script;
    while (script.size() <= 2 * ScriptBuffer::kStepUnits)
        script += u"set name Quillo\r\nwait 10\r\n";
    editor.SetText(script);
    RecordingPrompts prompts;
    prompts.cancelAtStep = 1;
    QCOMPARE(ColourScriptNames(editor, PatternOptions{}, prompts), FileOutcome::Cancelled);
    QCOMPARE(prompts.steps.size(), 1);
    QVERIFY(editor.Text() == script);
    QVERIFY(prompts.warnings.isEmpty() && prompts.errors.isEmpty());
}

// The coloured names would take a script ten characters short of 134,217,728 past it: refused
// with the message Open gives, nothing changed. A single code still fits.
void TestColourScriptNames::refusedPastTheScriptLimit_data() {
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("fits");
    QTest::newRow("Cycle: one code") << int(ColourPattern::Cycle) << true;
    QTest::newRow("Wave: a code a letter") << int(ColourPattern::Wave) << false;
    QTest::newRow("Random: a code a letter") << int(ColourPattern::Random) << false;
}

void TestColourScriptNames::refusedPastTheScriptLimit() {
    QFETCH(int, pattern);
    QFETCH(bool, fits);
    NearlyFullBuffer editor(u"set name abcdef\r\n");
    RecordingPrompts prompts;
    QCOMPARE(ColourScriptNames(editor, {ColourPattern(pattern), u"1234567", 0}, prompts),
             fits ? FileOutcome::Done : FileOutcome::Failed);
    QCOMPARE(editor.changed, fits);
    QCOMPARE(prompts.warnings,
             fits ? QStringList()
                  : QStringList{u"The script would be too large: it holds at most 134,217,728 "
                                u"characters.\n\nSave it and clear the editor, or add less at a "
                                u"time."_s});
}

QTEST_GUILESS_MAIN(TestColourScriptNames)
#include "test_colour_script_names.moc"
