// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/line_end.h"

#include <QTest>

#include <string_view>

using namespace vexlume;
using namespace Qt::StringLiterals;

// Tests stepEnd on UTF-16 code units through a data-driven slot, and on UTF-8 bytes through one
// fixed slot.
class TestStepEnd : public QObject {
    Q_OBJECT

private slots:
    void holdsWholeLines_data();
    void holdsWholeLines();
    void holdsWholeUtf8Lines();
};

// Each row gives the text, the start index, the most units a step may take and the end expected.
// For example, "ab\r\ncd" from 0 with most 3 sees only "ab\r", yet the end is 4, past the whole CR
// LF, not 3.
void TestStepEnd::holdsWholeLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("end");
    QTest::newRow("all that is left") << u"ab\r\ncd"_s << 2 << 10 << 6;
    QTest::newRow("after the last CR LF within") << u"a\r\nb\r\ncd\r\n"_s << 0 << 8 << 6;
    QTest::newRow("a CR LF that the most cuts") << u"ab\r\ncd"_s << 0 << 3 << 4;
    QTest::newRow("a lone CR") << u"ab\rcd\ref"_s << 0 << 4 << 3;
    QTest::newRow("a lone LF") << u"ab\ncd\nef"_s << 0 << 4 << 3;
    QTest::newRow("from a later start") << u"a\r\nb\r\nc\r\nd"_s << 3 << 4 << 6;
    // From 3 with most 2 the window "bc" holds no line end, so the step runs on through that
    // line's CR LF to 11.
    QTest::newRow("a longer line, a step of its own") << u"a\r\nbcdefg\r\nh"_s << 3 << 2 << 11;
    QTest::newRow("no line end left: the rest") << u"abcdefgh"_s << 0 << 3 << 8;
    QTest::newRow("never between a surrogate pair's halves")
        << u"\U0001F600\U0001F600\U0001F600"_s << 0 << 3 << 6;
}

void TestStepEnd::holdsWholeLines() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, most);
    QFETCH(int, end);
    // The view borrows text's storage, so text must outlive it.
    const std::u16string_view units(QStringView(text).utf16(), std::size_t(text.size()));
    QCOMPARE(stepEnd(units, std::size_t(start), std::size_t(most)), std::size_t(end));
}

void TestStepEnd::holdsWholeUtf8Lines() {
    // "é" is two bytes, "😀" four: a step never ends inside either.
    const std::string_view bytes = "\xc3\xa9\r\n\xf0\x9f\x98\x80\xc3\xa9\r\nx";
    // Bytes 0 to 5 hold the first CR LF, which ends at 4.
    QCOMPARE(stepEnd(bytes, 0, 5), std::size_t(4));
    // From 4 the three bytes lie inside the emoji with no line end, so the step runs on to the CR
    // LF ending at 12.
    QCOMPARE(stepEnd(bytes, 4, 3), std::size_t(12));
    // A most past the 13 bytes gives the whole size.
    QCOMPARE(stepEnd(bytes, 0, 14), bytes.size());
}

QTEST_GUILESS_MAIN(TestStepEnd)
#include "test_step_end.moc"
