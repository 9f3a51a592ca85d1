// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/colour_palette.h"
#include "script/memory_script_buffer.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

class TestColourPalette : public QObject {
    Q_OBJECT

private slots:
    // A swatch's code goes in at the caret or over the selection, as often as it is clicked; the
    // caret ends just after it, with nothing selected. (The swatches' codes, colours and places
    // are checked on the window's own swatches, tests/test_form1_swatches.cpp.)
    void codeGoesInAtTheCaret_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QStringList>("codes"); // one a click
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("at the caret")
            << u"set name -=ZOK=-Quillo-"_s << 16 << 0 << QStringList{u"^1"_s}
            << u"set name -=ZOK=-^1Quillo-"_s << 18;
        QTest::newRow("over the whole script selected")
            << u"set name a\r\nwait 10\r\n"_s << 0 << 21 << QStringList{u"^5"_s} << u"^5"_s << 2;
        QTest::newRow("the same swatch twice")
            << u""_s << 0 << 0 << QStringList{u"^0"_s, u"^0"_s} << u"^0^0"_s << 4;
    }
    void codeGoesInAtTheCaret() {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QStringList, codes);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        MemoryScriptBuffer buffer;
        buffer.SetText(text.toStdU16String());
        buffer.setSelection(std::size_t(selStart), std::size_t(selLength));
        for (const QString &code : codes)
            InsertCode(buffer, code.toStdU16String());
        QCOMPARE(QString::fromStdU16String(buffer.Text()), expected);
        QCOMPARE(buffer.SelStart(), std::size_t(caret));
        QCOMPARE(buffer.SelLength(), std::size_t{0});
    }
};

QTEST_GUILESS_MAIN(TestColourPalette)
#include "test_colour_palette.moc"
