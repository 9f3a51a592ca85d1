// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/name_colours.h"
#include "tests/design.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

namespace {

// Spans written as "text=RRGGBB", separated by "|"; "-" for a line that is not a set name line.
QString written(const std::optional<std::vector<ColouredSpan>> &spans) {
    // colourName gives no value for a line that is not a set name line, written "-"; an empty span
    // list joins to "" instead.
    if (!spans)
        return u"-"_s;
    QStringList parts;
    for (const ColouredSpan &span : *spans)
        parts << QString::fromStdU16String(span.text) + u'=' +
                     QStringLiteral("%1").arg(span.rgb, 6, 16, QLatin1Char('0')).toUpper();
    return parts.join(u'|');
}

} // namespace

class TestNameColours : public QObject {
    Q_OBJECT

private slots:
    void coloursTheName_data();
    void coloursTheName();
    void readsNoFurtherThanItShows_data();
    void readsNoFurtherThanItShows();
};

void TestNameColours::coloursTheName_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spans");
    // Without a code the whole name is one span in white, FFFFFF, the colour a name starts in.
    QTest::newRow("no code") << u"set name -=ZOK=-Quillo-"_s << u"-=ZOK=-Quillo-=FFFFFF"_s;
    QTest::newRow("code at the start") << u"set name ^1Quillo"_s << u"Quillo=FF0000"_s;
    QTest::newRow("code inside") << u"set name ab^4cd"_s << u"ab=FFFFFF|cd=0000FF"_s;
    QTest::newRow("codes between every letter")
        << u"set name ^1a^2b^3c"_s << u"a=FF0000|b=00FF00|c=FFFF00"_s;
    // A caret with no digit after it stays text: at the end, before a letter, or the first of two
    // carets, where the second caret and the digit make the code.
    QTest::newRow("caret at the end") << u"set name ab^"_s << u"ab^=FFFFFF"_s;
    QTest::newRow("caret before a letter") << u"set name ^xy"_s << u"^xy=FFFFFF"_s;
    QTest::newRow("caret caret digit") << u"set name ^^1a"_s << u"^=FFFFFF|a=FF0000"_s;
    // Of two codes in a row only the last counts, and a code that repeats the colour starts no new
    // span: "^1a^1b" is one span "ab".
    QTest::newRow("two codes in a row") << u"set name ^1^2a"_s << u"a=00FF00"_s;
    QTest::newRow("the same colour again") << u"set name ^1a^1b"_s << u"ab=FF0000"_s;
    // One row for each swatch in design::kSwatches, named by its code and name, so a swatch added
    // there is tested here too.
    for (const design::Swatch &swatch : design::kSwatches) {
        const QString code = QString::fromUtf16(swatch.code);
        QTest::newRow(qPrintable(code + u' ' + QString::fromLatin1(swatch.name)))
            << u"set name "_s + code + u'x'
            << u"x="_s + QStringLiteral("%1").arg(swatch.rgb, 6, 16, QLatin1Char('0')).toUpper();
    }
    QTest::newRow("non-ASCII") << u"set name ^5\u00e9t\u00e9"_s << u"\u00e9t\u00e9=00FFFF"_s;
    // The emoji is one character in two UTF-16 units; the code after it still starts a new span.
    QTest::newRow("surrogate pair")
        << u"set name \U0001F600^2\U0001F600"_s << u"\U0001F600=FFFFFF|\U0001F600=00FF00"_s;
    // Spaces and tabs before the command are skipped, but spaces after "set name " belong to the
    // name.
    QTest::newRow("leading spaces and tabs") << u" \t set name ^3a"_s << u"a=FFFF00"_s;
    QTest::newRow("spaces in the name kept") << u"set name  a b "_s << u" a b =FFFFFF"_s;
    // A set name line with nothing to show gives an empty list, "", not "-".
    QTest::newRow("empty name") << u"set name "_s << u""_s;
    QTest::newRow("only codes") << u"set name ^1^2"_s << u""_s;
    QTest::newRow("wait line") << u"wait 10"_s << u"-"_s;
    QTest::newRow("set name without its space") << u"set name"_s << u"-"_s;
    QTest::newRow("text before the command") << u"x set name a"_s << u"-"_s;
    QTest::newRow("empty line") << u""_s << u"-"_s;
}

void TestNameColours::coloursTheName() {
    QFETCH(QString, line);
    QFETCH(QString, spans);
    QCOMPARE(written(colourName(line.toStdU16String())), spans);
}

// The start of a name, up to so many characters shown: codes take no room, a surrogate pair is
// kept whole or left out, and what is left out is told.
void TestNameColours::readsNoFurtherThanItShows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("spans");
    QTest::addColumn<bool>("cut");
    QTest::newRow("shorter") << u"ab"_s << 3 << u"ab=FFFFFF"_s << false;
    QTest::newRow("exactly as long") << u"abc"_s << 3 << u"abc=FFFFFF"_s << false;
    QTest::newRow("longer") << u"abcdef"_s << 3 << u"abc=FFFFFF"_s << true;
    // Codes take no place: a, b and c fill the three, and the code and d after them are left out.
    QTest::newRow("codes take no room") << u"^1a^4bc^2d"_s << 3 << u"a=FF0000|bc=0000FF"_s << true;
    QTest::newRow("a code after the last shown") << u"abc^1d"_s << 3 << u"abc=FFFFFF"_s << true;
    QTest::newRow("a caret that is no code is shown") << u"^xab"_s << 3 << u"^xa=FFFFFF"_s << true;
    // The limit counts UTF-16 units: "ab" takes two, and the pair needs two more, so it is left
    // out whole rather than split.
    QTest::newRow("a pair that does not fit is left out")
        << u"ab\U0001F600"_s << 3 << u"ab=FFFFFF"_s << true;
    // Here "a" and the pair fill all three units, leaving "b" cut.
    QTest::newRow("a pair that fits is kept")
        << u"a\U0001F600b"_s << 3 << u"a\U0001F600=FFFFFF"_s << true;
    QTest::newRow("nothing shown") << u"abc"_s << 0 << u""_s << true;
    QTest::newRow("a megabyte") << u"^3"_s + QString(1 << 20, u'n') << 300
                                << QString(300, u'n') + u"=FFFF00"_s << true;
}

void TestNameColours::readsNoFurtherThanItShows() {
    QFETCH(QString, name);
    QFETCH(int, most);
    QFETCH(QString, spans);
    QFETCH(bool, cut);
    const NameStart start = colourNameStart(name.toStdU16String(), std::size_t(most));
    QCOMPARE(written(start.spans), spans);
    QCOMPARE(start.cut, cut);
}

QTEST_GUILESS_MAIN(TestNameColours)
#include "test_name_colours.moc"
