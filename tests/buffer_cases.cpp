// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/buffer_cases.h"

#include "script/colour_palette.h"
#include "script/script_buffer.h"
#include "tests/buffer_operations.h"

#include <QtTest>

namespace vexlume {

namespace {

// A text with its selection, before or after an operation.
struct State {
    // Positions and lengths are in UTF-16 units; a state written as {"abc"} has its selection at 0
    // with length 0.
    QString text;
    int selStart = 0;
    int selLength = 0;
};

// Streams the values in the same order as the columns declared in addBufferCases; n is the
// position an operation takes and arg the text it takes.
void row(const char *name, const State &start, BufferOperation op, const QString &arg, int n,
         const State &expect) {
    QTest::newRow(name) << start.text << start.selStart << start.selLength << int(op) << arg << n
                        << expect.text << expect.selStart << expect.selLength;
}

// Its two units let rows put a position between the halves of a surrogate pair.
const QString emoji = QString::fromUtf16(u"\U0001F600"); // two UTF-16 units
// A byte-order mark, built so that no conversion takes it for one and drops it.
const QString bom(QChar(0xFEFF));

// The buffer's text as it is, a leading byte-order mark included.
QString textOf(const ScriptBuffer &buffer) {
    const std::u16string text = buffer.Text();
    // Built from the raw units with no conversion, so a leading mark and any lone surrogate reach
    // the comparison unchanged.
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

} // namespace

void addBufferCases() {
    // The column order must match both row and the QFETCH calls in runBufferCase, or the fetched
    // values shift.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedLength");

    // Replacing or appending text drops any earlier selection and leaves the caret at 0.
    row("set text puts the caret at 0", {"abc", 1, 2}, SetTextOp, "xy", 0, {"xy", 0, 0});
    row("append puts the caret at 0", {"abc", 2, 1}, AppendOp, "de", 0, {"abcde", 0, 0});
    row("append to empty", {}, AppendOp, "x\r\n", 0, {"x\r\n", 0, 0});
    row("caret moves", {"abc", 0, 2}, SetSelStartOp, {}, 1, {"abc", 1, 0});
    row("caret clamped to the end", {"abc"}, SetSelStartOp, {}, 10, {"abc", 3, 0});
    // From 1 in "abc", a length of 10 is cut to the 2 units that remain.
    row("selection clamped to the end", {"abc", 1}, SetSelLengthOp, {}, 10, {"abc", 1, 2});
    row("selection of nothing", {"abc", 1, 2}, SetSelLengthOp, {}, 0, {"abc", 1, 0});
    // The caret lands after the inserted text: "hello" with units 1 to 3 selected becomes "hXYo",
    // with the caret at 1 + 2 = 3.
    row("text replaces the selection", {"hello", 1, 3}, SetSelTextOp, "XY", 0, {"hXYo", 3, 0});
    row("text goes in at the caret", {"ab", 1}, SetSelTextOp, "^1", 0, {"a^1b", 3, 0});
    row("text at the end", {"ab", 2}, SetSelTextOp, "^1", 0, {"ab^1", 4, 0});
    row("text into empty", {}, SetSelTextOp, "^7", 0, {"^7", 2, 0});
    row("select all", {"a\r\nb\r\n", 3}, SelectAllOp, {}, 0, {"a\r\nb\r\n", 0, 6});
    row("select all when empty", {}, SelectAllOp, {}, 0, {"", 0, 0});
    row("clear", {"abc", 1, 1}, ClearOp, {}, 0, {"", 0, 0});
    row("clear selected", {"abc", 1, 1}, ClearSelectedOp, {}, 0, {"ac", 1, 0});
    row("clear selected, nothing selected", {"abc", 1}, ClearSelectedOp, {}, 0, {"abc", 1, 0});
    // CR LF is two units, so 3 is the start of "b".
    row("line end counts two", {"a\r\nb"}, SetSelStartOp, {}, 3, {"a\r\nb", 3, 0});
    // A position between CR and LF moves back to before the CR, and a selection ending there is
    // cut short to that point.
    row("caret inside a line end", {"a\r\nb"}, SetSelStartOp, {}, 2, {"a\r\nb", 1, 0});
    row("selection ends inside a line end", {"a\r\nb"}, SetSelLengthOp, {}, 2, {"a\r\nb", 0, 1});
    row("selection over a line end", {"a\r\nb"}, SetSelLengthOp, {}, 3, {"a\r\nb", 0, 3});
    // An LF inserted right after a lone CR forms a pair with it. A CR and LF kept apart by other
    // text stay separate.
    row("line feed joins a lone carriage return", {"a\rb", 2}, SetSelTextOp, "\n", 0,
        {"a\r\nb", 3, 0});
    row("text between a carriage return and a line feed replaced", {"a\rxy\nb", 2, 2}, SetSelTextOp,
        "zz", 0, {"a\rzz\nb", 4, 0});
    row("line feed appended after a carriage return", {"a\r"}, AppendOp, "\n", 0, {"a\r\n", 0, 0});
    row("lone line feed counts one", {"a\nb"}, SetSelStartOp, {}, 2, {"a\nb", 2, 0});
    row("lone carriage return counts one", {"a\rb"}, SetSelStartOp, {}, 2, {"a\rb", 2, 0});
    row("surrogate pair counts two", {"a" + emoji + "b"}, SetSelStartOp, {}, 3,
        {"a" + emoji + "b", 3, 0});
    // A position between a pair's halves moves back to before the pair; a selection ending inside
    // one shrinks the same way.
    row("caret inside a surrogate pair", {"a" + emoji}, SetSelStartOp, {}, 2, {"a" + emoji, 1, 0});
    row("selection ends inside a surrogate pair", {emoji + "b"}, SetSelLengthOp, {}, 1,
        {emoji + "b", 0, 0});
    // Replacing the whole pair puts the caret after the code at 1 + 2 = 3.
    row("code over a surrogate pair", {"a" + emoji, 1, 2}, SetSelTextOp, "^2", 0, {"a^2", 3, 0});
    row("non-ASCII text", {QString::fromUtf16(u"é")}, SetSelTextOp, QString::fromUtf16(u"ß"), 0,
        {QString::fromUtf16(u"ßé"), 1, 0});
    // The byte-order mark is an ordinary unit of text: it is kept, counted, and placed before
    // inserted text.
    row("a leading byte-order mark is a character", {bom + "ab"}, SetSelStartOp, {}, 1,
        {bom + "ab", 1, 0});
    row("set text keeps a leading byte-order mark", {"x"}, SetTextOp, bom + "y", 0,
        {bom + "y", 0, 0});
    row("append after a byte-order mark", {bom}, AppendOp, "a", 0, {bom + "a", 0, 0});
    // The text goes in as UTF-8 and must come out as the same UTF-16, with a supplementary
    // character as two units and the caret at 0, as a plain append leaves it.
    row("append UTF-8", {"ab", 1}, AppendUtf8InStepsOp, QString::fromUtf16(u"\u00e9\U0001F600\r\n"),
        0, {QString::fromUtf16(u"ab\u00e9\U0001F600\r\n"), 0, 0});
    // An LF appended as UTF-8 must still join the CR before it, also when earlier text is beyond
    // ASCII.
    row("UTF-8 line feed appended after a carriage return", {"a\r"}, AppendUtf8InStepsOp, "\nb", 0,
        {"a\r\nb", 0, 0});
    row("UTF-8 line feed appended after a carriage return, beyond ASCII",
        {QString::fromUtf16(u"\u00e9\r")}, AppendUtf8InStepsOp, "\nb", 0,
        {QString::fromUtf16(u"\u00e9\r\nb"), 0, 0});
    row("a code after a byte-order mark", {bom + "a", 1}, SetSelTextOp, "^1", 0,
        {bom + "^1a", 3, 0});
}

void runBufferCase(ScriptBuffer &buffer) {
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, op);
    QFETCH(QString, arg);
    QFETCH(int, n);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedLength);

    buffer.SetText(text.toStdU16String());
    buffer.SetSelStart(selStart);
    buffer.SetSelLength(selLength);
    // The starting selection must be accepted as given, so every row starts with a selection that
    // fits its text.
    QCOMPARE(int(buffer.SelStart()), selStart);
    QCOMPARE(int(buffer.SelLength()), selLength);

    // n feeds only the selection operations and arg only the text operations; each operation
    // ignores the other value.
    applyOperation(buffer, op, std::size_t(n), arg.toStdU16String());

    QCOMPARE(textOf(buffer), expectedText);
    // The buffer's reported length must equal the unit count of its text.
    QCOMPARE(int(buffer.length()), expectedText.size());
    QCOMPARE(int(buffer.SelStart()), expectedStart);
    QCOMPARE(int(buffer.SelLength()), expectedLength);
}

} // namespace vexlume
