// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/parse_steps.h"
#include "tests/test_locale.h"

#include <QtTest>

#include <random>

using namespace vexlume;
using namespace Qt::StringLiterals;

// QtTest runs each slot below once per row of the table that its "_data" twin fills, and fetches
// the columns by name.
class TestParseSteps : public QObject {
    Q_OBJECT

private slots:
    void readsTheNumberAtTheStart_data();
    void readsTheNumberAtTheStart();
    void keepsToTheStepRange_data();
    void keepsToTheStepRange();
    void ignoresTheLocaleDecimalSeparator();
    void spacingNeverChangesTheResult();
    void tellsANumberAtTheStart_data();
    void tellsANumberAtTheStart();
};

// Every row here expects a value, and a text with no number reads as 0. Spaces, tabs and line
// feeds are passed over anywhere, even inside the exponent or between "&" and the radix letter.
// The reading stops at the first character that cannot go on the number, and keeps what it has
// read.
void TestParseSteps::readsTheNumberAtTheStart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");

    QTest::newRow("plain") << "10" << 10;
    // An empty text gives 0, not an empty optional.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters only") << "abc" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("two signs") << "+-7" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("spaces inside the number") << " 1 2" << 12;
    QTest::newRow("tab and line feed inside") << "\t1\n2" << 12;
    QTest::newRow("space after the sign") << "- 4" << -4;
    // A carriage return is not passed over like the other spacing: it ends the number, so "1\r2"
    // gives 1.
    QTest::newRow("carriage return ends it") << "1\r2" << 1;
    QTest::newRow("trailing letter") << "12x" << 12;
    QTest::newRow("comma ends it") << "1,5" << 1;
    // The second point stops the reading at 1.5, which rounds to the even 2.
    QTest::newRow("second point ends it") << "1.5.9" << 2;
    QTest::newRow("exponent") << "1e1" << 10;
    QTest::newRow("exponent upper case") << "2E2" << 200;
    QTest::newRow("negative exponent") << "1500e-2" << 15;
    QTest::newRow("space inside the exponent") << "1e 1" << 10;
    // With the spaces passed over this is 25e-1, that is 2.5, which rounds to the even 2.
    QTest::newRow("space in the exponent sign") << "25 e - 1" << 2;
    // An exponent letter, or letter and sign, with no digits after it is dropped, and the mantissa
    // is kept.
    QTest::newRow("incomplete exponent") << "7e" << 7;
    QTest::newRow("exponent sign without digits") << "7e+" << 7;
    QTest::newRow("exponent without mantissa") << "e5" << 0;
    // ".5" is 0.5, which tellsANumberAtTheStart counts as a number, and the half rounds to the
    // even 0.
    QTest::newRow("leading point") << ".5" << 0;
    QTest::newRow("point alone") << "." << 0;
    QTest::newRow("trailing point") << "3." << 3;
    // Halves go to the even neighbour: 2.5 to 2 and 3.5 to 4, and likewise -2.5 to -2 and -3.5 to
    // -4.
    QTest::newRow("half goes to even, down") << "2.5" << 2;
    QTest::newRow("half goes to even, up") << "3.5" << 4;
    QTest::newRow("half to zero") << "0.5" << 0;
    QTest::newRow("one and a half") << "1.5" << 2;
    QTest::newRow("negative half, down") << "-2.5" << -2;
    QTest::newRow("negative half, up") << "-3.5" << -4;
    // Only an exact half goes to even; anything above it rounds up.
    QTest::newRow("just above half") << "2.5000001" << 3;
    // A value too small for a double reads as 0, while one too large (1e400 in the range table)
    // gives no value.
    QTest::newRow("underflow reads as zero") << "1e-400" << 0;
    QTest::newRow("many zero digits") << QString(5000, '0') + "9" << 9;
    QTest::newRow("hexadecimal") << "&HA" << 10;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255;
    // Read as hexadecimal 10, that is 16.
    QTest::newRow("hexadecimal with spaces") << "& H 1 0" << 16;
    QTest::newRow("hexadecimal stops at a non-digit") << "&H1G" << 1;
    QTest::newRow("hexadecimal without digits") << "&H" << 0;
    QTest::newRow("octal") << "&O17" << 15;
    QTest::newRow("octal lower case") << "&o10" << 8;
    // 8 is no octal digit, so the reading stops after the 7.
    QTest::newRow("octal stops at 8") << "&O78" << 7;
    QTest::newRow("ampersand alone") << "&" << 0;
    QTest::newRow("ampersand and another letter") << "&X1" << 0;
}

void TestParseSteps::readsTheNumberAtTheStart() {
    QFETCH(QString, text);
    QFETCH(int, steps);
    // The int16_t is widened to int to match the column's type for QCOMPARE.
    const std::optional<std::int16_t> parsed = ParseSteps(text.toStdU16String());
    QVERIFY(parsed.has_value());
    QCOMPARE(int(*parsed), steps);
}

// A count is from -32768 to 32767 once rounded, in every notation; beyond that there is none.
void TestParseSteps::keepsToTheStepRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<int>("steps");
    const auto in = [](const char *name, const QString &text, int steps) {
        QTest::newRow(name) << text << true << steps;
    };
    // The steps column of an "out" row is 0 and never read, since keepsToTheStepRange checks the
    // value only when one is expected.
    const auto out = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << false << 0;
    };

    in("upper limit", u"32767"_s, 32767);
    in("lower limit", u"-32768"_s, -32768);
    in("rounds down into range", u"32767.4"_s, 32767);
    // -32768.5 lies halfway between -32769 and -32768, and goes to the even -32768, inside the
    // range.
    in("lower half goes to even", u"-32768.5"_s, -32768);
    in("hexadecimal upper limit", u"&H7FFF"_s, 32767);
    in("octal upper limit", u"&O77777"_s, 32767);
    out("just above", u"32768"_s);
    out("just below", u"-32769"_s);
    out("forty thousand", u"40000"_s);
    out("minus forty thousand", u"-40000"_s);
    // 32767.5 goes to the even 32768, one past the top.
    out("rounds up out of range", u"32767.5"_s);
    out("rounds down out of range", u"-32768.6"_s);
    out("exponent", u"4e4"_s);
    out("beyond double", u"1e400"_s);
    out("beyond double, negative", u"-1e400"_s);
    out("huge exponent", u"1e99999999999999999999"_s);
    out("a million digits", QString(1'000'000, u'9'));
    out("hexadecimal", u"&H10000"_s);
    // 0x8000 is 32768. The digits are read as a positive value, not as a 16-bit pattern, which
    // would give -32768.
    out("hexadecimal just above", u"&H8000"_s);
    out("long hexadecimal", u"&H"_s + QString(100, u'F'));
    // Octal 100000 is 32768 as well.
    out("octal", u"&O100000"_s);
}

void TestParseSteps::keepsToTheStepRange() {
    QFETCH(QString, text);
    QFETCH(bool, inRange);
    QFETCH(int, steps);
    const std::optional<std::int16_t> parsed = ParseSteps(text.toStdU16String());
    QCOMPARE(parsed.has_value(), inRange);
    // The value is read only when one is expected; an out-of-range text must give an empty
    // optional.
    if (inRange)
        QCOMPARE(int(*parsed), steps);
}

// Under a C locale with a decimal comma, "2.6" must still read as 2.6 and round to 3, while the
// comma still ends the number at 2.
void TestParseSteps::ignoresTheLocaleDecimalSeparator() {
#ifdef Q_OS_WIN
    const TestLocale german("German_Germany.1252"); // a decimal comma, in Windows' names
#else
    const TestLocale german("de_DE.UTF-8"); // a decimal comma
#endif
    // Where the system cannot load that locale, the test returns and passes without checking
    // anything.
    if (!german.loaded())
        return;
    QCOMPARE(ParseSteps(u"2.6"), std::optional<std::int16_t>(3));
    QCOMPARE(ParseSteps(u"2,6"), std::optional<std::int16_t>(2));
}

void TestParseSteps::spacingNeverChangesTheResult() {
    // Random texts from the characters a number is made of, read once as they are and once with
    // spaces, tabs and line feeds put in at random places.
    const std::u16string_view alphabet = u"0123456789+-.eEhHoO&abfx,\r";
    const std::u16string_view spacing = u" \t\n";
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so a plain
    // run is the same each time; the failure message prints the seed so that a run can be
    // repeated.
    const std::uint32_t seed = qEnvironmentVariableIntValue("SCRIPT_MAKER_SEED");
    std::mt19937 random(seed);
    // The distribution includes both of its ends, hence size() - 1; both strings it draws from are
    // non-empty.
    const auto pick = [&](std::u16string_view from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int i = 0; i < 20000; ++i) {
        std::u16string text, spaced;
        // Texts have from 0 to 12 characters, the empty text included.
        for (int n = std::uniform_int_distribution<int>(0, 12)(random); n > 0; --n) {
            const char16_t c = pick(alphabet);
            // Before each character comes a run of spacing of any length, each further piece with
            // a chance of one in three; nothing is added after the last character.
            while (random() % 3 == 0)
                spaced += pick(spacing);
            text += c;
            spaced += c;
        }
        // Whole optionals are compared, so a text out of range must be out of range in both forms.
        QVERIFY2(ParseSteps(text) == ParseSteps(spaced),
                 qPrintable(
                     QStringLiteral("seed %1: \"%2\" and \"%3\"")
                         .arg(seed)
                         .arg(QString::fromStdU16String(text), QString::fromStdU16String(spaced))));
    }
}

// Whether a number starts the text, where the reading of a text without one gives 0 all the same.
void TestParseSteps::tellsANumberAtTheStart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    // "1e400" starts with a number even though ParseSteps gives it no value.
    for (const QString &text : {u"7"_s, u"0"_s, u" \t\n-2"_s, u"+.5"_s, u".5"_s, u"3abc"_s,
                                u"- 1"_s, u"&H1F"_s, u"&hf"_s, u"&O7"_s, u"1e400"_s})
        QTest::addRow("\"%s\"", qPrintable(text)) << text << true;
    // "\r5" has no number at the start because the carriage return is not passed over; "-." and
    // "&O8" have a start but no digit.
    for (const QString &text : {u""_s, u"  "_s, u"abc"_s, u"-"_s, u"+"_s, u"."_s, u"-."_s, u"&"_s,
                                u"&H"_s, u"&Hg"_s, u"&O8"_s, u"&X1"_s, u"e5"_s, u"\r5"_s})
        QTest::addRow("\"%s\"", qPrintable(text)) << text << false;
}

void TestParseSteps::tellsANumberAtTheStart() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(StartsWithNumber(text.toStdU16String()), number);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestParseSteps)
#include "test_parse_steps.moc"
