// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/flash_script.h"
#include "script/line_end.h"
#include "script/memory_script_buffer.h"
#include "script/script_options.h"
#include "tests/design.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(vexlume::ScriptOptions)

namespace {

const ScriptOptions defaults{u"-=ZOK=-", u"Quillo-", u"10", u"10"};

ScriptOptions withSteps(std::u16string steps) {
    ScriptOptions options = defaults;
    options.steps = std::move(steps);
    return options;
}

QString repeated(const QString &step, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += step;
    return text;
}

} // namespace

class TestFlashScript : public QObject {
    Q_OBJECT

private slots:
    void writesOneStepPerCount_data();
    void writesOneStepPerCount();
    void writesTheLargestScript();
    void leavesTheBufferAloneWhenOutOfRange();
    void refusesAScriptTooLargeToHold();
    void appendsTheLargestBlockAllowed();
    void longScriptTellsItsProgressAndCancels_data();
    void longScriptTellsItsProgressAndCancels();
};

// The steps go right after the text already there, with the caret at the start; when nothing is
// written the selection stays as it was.
void TestFlashScript::writesOneStepPerCount_data() {
    QTest::addColumn<QString>("before"); // the text, with its selection start and length
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<ScriptOptions>("options");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("selStartAfter");
    QTest::addColumn<int>("selLengthAfter");

    const QString step = QStringView(design::kDefaultStep).toString();
    const auto row = [](const char *name, const ScriptOptions &options, const QString &expected) {
        QTest::newRow(name) << QString() << 0 << 0 << options << expected << 0 << 0;
    };
    row("defaults", defaults, repeated(step, 10));
    row("one step", withSteps(u"1"), step);
    row("rounded steps", withSteps(u"2.5"), repeated(step, 2));
    row("zero steps", withSteps(u"0"), QString());
    row("negative steps", withSteps(u"-3"), QString());
    row("no number", withSteps(u"many"), QString());
    row("empty steps", withSteps(u""), QString());
    row("empty clan tag", ScriptOptions{u"", u"Quillo-", u"1", u"10"},
        u"set name Quillo-\r\nwait 10\r\n"_s);
    row("empty wait", ScriptOptions{u"[A]", u"b", u"1", u""}, u"set name [A]b\r\nwait \r\n"_s);
    row("fields pass unchanged", ScriptOptions{u" x ", u"N\u00e4me ^1", u"1", u" 5 "},
        u"set name  x N\u00e4me ^1\r\nwait  5 \r\n"_s);
    QTest::newRow("directly after the text")
        << u"// mine"_s << 3 << 2 << withSteps(u"1") << u"// mine"_s + step << 0 << 0;
    QTest::newRow("after an earlier block")
        << repeated(step, 2) << 0 << 0 << withSteps(u"3") << repeated(step, 5) << 0 << 0;
    QTest::newRow("nothing written keeps the selection")
        << u"abc"_s << 1 << 1 << withSteps(u"0") << u"abc"_s << 1 << 1;
}

void TestFlashScript::writesOneStepPerCount() {
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(ScriptOptions, options);
    QFETCH(QString, expected);
    QFETCH(int, selStartAfter);
    QFETCH(int, selLengthAfter);

    MemoryScriptBuffer buffer;
    buffer.SetText(before.toStdU16String());
    buffer.SetSelStart(std::size_t(selStart));
    buffer.SetSelLength(std::size_t(selLength));
    QCOMPARE(AppendFlashScript(buffer, options), CreateOutcome::Appended);
    QCOMPARE(QString::fromStdU16String(buffer.Text()), expected);
    QCOMPARE(buffer.SelStart(), std::size_t(selStartAfter));
    QCOMPARE(buffer.SelLength(), std::size_t(selLengthAfter));
}

void TestFlashScript::writesTheLargestScript() {
    MemoryScriptBuffer buffer;
    QCOMPARE(AppendFlashScript(buffer, withSteps(u"32767")), CreateOutcome::Appended);
    const std::u16string text = buffer.Text();
    const std::u16string step = design::kDefaultStep;
    QCOMPARE(text.size(), 32767 * step.size());
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = text.find(LINE_END, at)) != std::u16string::npos; at += 2)
        ++lines;
    QCOMPARE(lines, std::size_t{65534});
    QVERIFY(text.ends_with(step));
}

// Which texts are out of range is tests/test_parse_steps.cpp's to say; one of them shows that a
// refused count writes nothing.
void TestFlashScript::leavesTheBufferAloneWhenOutOfRange() {
    MemoryScriptBuffer buffer;
    buffer.SetText(u"keep me");
    buffer.SetSelStart(2);
    QCOMPARE(AppendFlashScript(buffer, withSteps(u"40000")), CreateOutcome::StepsOutOfRange);
    QCOMPARE(buffer.Text(), u"keep me");
    QCOMPARE(buffer.SelStart(), std::size_t{2});
}

void TestFlashScript::refusesAScriptTooLargeToHold() {
    MemoryScriptBuffer buffer;
    buffer.SetText(u"keep me");
    ScriptOptions options = withSteps(u"32767");
    options.name.assign(kMaxScriptBlockUnits / 32767, u'x');
    QCOMPARE(AppendFlashScript(buffer, options), CreateOutcome::TooLarge);
    QCOMPARE(buffer.Text(), u"keep me");
}

// One step of exactly 4,194,304 units is the largest block; one unit more is refused.
void TestFlashScript::appendsTheLargestBlockAllowed() {
    ScriptOptions options{u"", {}, u"1", u""};
    const std::size_t fixed = std::u16string_view(u"set name \r\nwait \r\n").size();
    options.name.assign(4'194'304 - fixed, u'x');
    MemoryScriptBuffer buffer;
    QCOMPARE(AppendFlashScript(buffer, options), CreateOutcome::Appended);
    QCOMPARE(buffer.length(), std::size_t{4'194'304});
    options.name += u'x';
    QCOMPARE(AppendFlashScript(buffer, options), CreateOutcome::TooLarge);
    QCOMPARE(buffer.length(), std::size_t{4'194'304});
}

// With a progress, a long Create script is appended in steps of 2^20 units and told after each;
// stopped on the way, the buffer keeps its text and selection. A pair of lines of 67 units (a
// name of 40) over 32767 steps is 2,195,389 units: three steps, told after the first two.
void TestFlashScript::longScriptTellsItsProgressAndCancels_data() {
    QTest::addColumn<bool>("goOn");
    QTest::newRow("to the end") << true;
    QTest::newRow("cancelled") << false;
}

void TestFlashScript::longScriptTellsItsProgressAndCancels() {
    QFETCH(bool, goOn);
    const std::u16string name(40, u'n');
    MemoryScriptBuffer buffer;
    buffer.SetText(u"mine");
    buffer.SetSelStart(2);
    QList<std::size_t> told;
    const CreateOutcome outcome =
        AppendFlashScript(buffer, ScriptOptions{u"-=ZOK=-", name, u"32767", u"10"},
                          [&](std::size_t done, std::size_t total) {
                              told << done;
                              return total == 2'195'389 && goOn;
                          });
    // Steps hold whole lines: 15,650 steps of the script, 67 units each, are the most in 2^20.
    const QList<std::size_t> steps{1'048'550, 2'097'100};
    QCOMPARE(told, goOn ? steps : steps.first(1));
    if (goOn) {
        QCOMPARE(outcome, CreateOutcome::Appended);
        std::u16string expected = u"mine";
        for (int i = 0; i < 32767; ++i)
            expected += u"set name -=ZOK=-" + name + u"\r\nwait 10\r\n";
        QCOMPARE(buffer.Text(), expected);
        return;
    }
    QCOMPARE(outcome, CreateOutcome::Cancelled);
    QCOMPARE(buffer.Text(), u"mine");
    QCOMPARE(buffer.SelStart(), std::size_t{2});
}

QTEST_GUILESS_MAIN(TestFlashScript)
#include "test_flash_script.moc"
