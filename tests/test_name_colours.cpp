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
};

void TestNameColours::coloursTheName_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spans");
    QTest::newRow("no code") << u"set name -=ZOK=-Quillo-"_s << u"-=ZOK=-Quillo-=FFFFFF"_s;
    QTest::newRow("code at the start") << u"set name ^1Quillo"_s << u"Quillo=FF0000"_s;
    QTest::newRow("code inside") << u"set name ab^4cd"_s << u"ab=FFFFFF|cd=0000FF"_s;
    QTest::newRow("codes between every letter")
        << u"set name ^1a^2b^3c"_s << u"a=FF0000|b=00FF00|c=FFFF00"_s;
    QTest::newRow("caret at the end") << u"set name ab^"_s << u"ab^=FFFFFF"_s;
    QTest::newRow("caret before a letter") << u"set name ^xy"_s << u"^xy=FFFFFF"_s;
    QTest::newRow("caret caret digit") << u"set name ^^1a"_s << u"^=FFFFFF|a=FF0000"_s;
    QTest::newRow("two codes in a row") << u"set name ^1^2a"_s << u"a=00FF00"_s;
    QTest::newRow("the same colour again") << u"set name ^1a^1b"_s << u"ab=FF0000"_s;
    for (const design::Swatch &swatch : design::kSwatches) {
        const QString code = QString::fromUtf16(swatch.code);
        QTest::newRow(qPrintable(code + u' ' + QString::fromLatin1(swatch.name)))
            << u"set name "_s + code + u'x'
            << u"x="_s + QStringLiteral("%1").arg(swatch.rgb, 6, 16, QLatin1Char('0')).toUpper();
    }
    QTest::newRow("non-ASCII") << u"set name ^5\u00e9t\u00e9"_s << u"\u00e9t\u00e9=00FFFF"_s;
    QTest::newRow("surrogate pair")
        << u"set name \U0001F600^2\U0001F600"_s << u"\U0001F600=FFFFFF|\U0001F600=00FF00"_s;
    QTest::newRow("leading spaces and tabs") << u" \t set name ^3a"_s << u"a=FFFF00"_s;
    QTest::newRow("spaces in the name kept") << u"set name  a b "_s << u" a b =FFFFFF"_s;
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

QTEST_GUILESS_MAIN(TestNameColours)
#include "test_name_colours.moc"
