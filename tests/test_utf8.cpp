// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/utf8.h"

#include <QTest>

#include <optional>
#include <string>

using namespace vexlume;

// Data-driven cases for utf16LengthOfUtf8, which counts the UTF-16 units a UTF-8 text needs or
// gives nothing for invalid input, plus a single decoding check for utf16OfUtf8.
class TestUtf8 : public QObject {
    Q_OBJECT

private slots:
    void measuresValidTextInUtf16_data();
    void measuresValidTextInUtf16();
    void decodesValidText();
};

void TestUtf8::measuresValidTextInUtf16_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("units"); // -1: not valid UTF-8
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("ASCII") << QByteArray("set name a\r\n") << 12;
    // The size is given explicitly because the char-pointer constructor stops at the first NUL and
    // would build an empty array.
    QTest::newRow("NUL is a character") << QByteArray("\0", 1) << 1;
    QTest::newRow("two bytes, one unit") << QByteArray("\xc3\xa9") << 1;
    QTest::newRow("three bytes, one unit") << QByteArray("\xe2\x82\xac") << 1;
    // A byte-order mark is counted as one character, not dropped.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf") << 1;
    // Characters above U+FFFF need a surrogate pair, so four bytes give two units.
    QTest::newRow("four bytes, two units") << QByteArray("\xf0\x9f\x98\x80") << 2;
    QTest::newRow("the last character, U+10FFFF") << QByteArray("\xf4\x8f\xbf\xbf") << 2;
    QTest::newRow("a continuation byte alone") << QByteArray("a\x80") << -1;
    QTest::newRow("overlong two bytes") << QByteArray("\xc0\xaf") << -1;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << -1;
    QTest::newRow("overlong four bytes") << QByteArray("\xf0\x80\x80\xaf") << -1;
    QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << -1;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << -1;
    QTest::newRow("lead byte F5") << QByteArray("\xf5\x80\x80\x80") << -1;
    QTest::newRow("cut short at the end") << QByteArray("a\xe2\x82") << -1;
    // The literal is split so that the 'a' is not read as part of the hex escape after the lead
    // byte.
    QTest::newRow("cut short by ASCII") << QByteArray("\xc3"
                                                      "a")
                                        << -1;
    // A byte of the top bit set where a character cannot take it, in long runs of ASCII, wherever
    // it falls in a word or a block of them; beside it, a character of two bytes there is valid.
    const struct {
        const char *name;
        QByteArray bytes;
        // Units the middle bytes add when valid, or -1 when they make the whole row invalid.
        int units;
    } middles[] = {
        {"a valid character", "\xc3\xa9", 1},
        {"a lead where a continuation must be", "\xc3\xc3", -1},
        {"a lead after two bytes of three", "\xe2\x82\xe2", -1},
        {"a lead after three bytes of four", "\xf0\x9f\x98\xf0", -1},
        {"a lead before ASCII", "\xc3", -1},
        {"C0 alone", "\xc0", -1},
        {"F8 alone", "\xf8", -1},
        {"FF alone", "\xff", -1},
        {"a continuation byte alone", "\x80", -1},
    };
    // 17 bytes repeated eight times gives 136 bytes of ASCII after the middle bytes.
    const QByteArray ascii = QByteArray("set name abcdefgh").repeated(8);
    // The counts sit on and beside 8, 16, 32 and 64, so the odd byte lands at each edge of a word
    // or block; for example a valid character after 3 ASCII expects 3 + 1 + 136 = 140 units.
    for (const auto &middle : middles)
        for (const int before : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65})
            QTest::addRow("%s after %d ASCII", middle.name, before)
                << ascii.left(before) + middle.bytes + ascii
                << (middle.units < 0 ? -1 : before + middle.units + int(ascii.size()));
}

void TestUtf8::measuresValidTextInUtf16() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, units);
    const std::optional<std::size_t> measured =
        utf16LengthOfUtf8({bytes.constData(), std::size_t(bytes.size())});
    // A result must be present exactly when the row expects a count, and then it must match that
    // count.
    QCOMPARE(measured.has_value(), units >= 0);
    if (measured)
        QCOMPARE(*measured, std::size_t(units));
}

void TestUtf8::decodesValidText() {
    // The BOM is kept as U+FEFF and the four-byte character becomes a surrogate pair; the literal
    // split keeps 'a' out of the escape.
    QCOMPARE(utf16OfUtf8("\xef\xbb\xbf"
                         "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\r\n"),
             std::u16string(u"\uFEFFa\u00e9\u20ac\U0001F600\r\n"));
}

QTEST_GUILESS_MAIN(TestUtf8)
#include "test_utf8.moc"
