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
    void rowReadsOneToNineThenZero_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("code");
        QTest::addColumn<uint>("rgb");
        QTest::addColumn<int>("left");
        QTest::newRow("red") << 0 << u"Picture2"_s << u"^1"_s << 0xFF0000u << 720;
        QTest::newRow("green") << 1 << u"Picture3"_s << u"^2"_s << 0x00FF00u << 1200;
        QTest::newRow("yellow") << 2 << u"Picture4"_s << u"^3"_s << 0xFFFF00u << 1680;
        QTest::newRow("blue") << 3 << u"Picture5"_s << u"^4"_s << 0x0000FFu << 2160;
        QTest::newRow("cyan") << 4 << u"Picture6"_s << u"^5"_s << 0x00FFFFu << 2640;
        QTest::newRow("dark red") << 5 << u"Picture7"_s << u"^6"_s << 0xC00000u << 3120;
        QTest::newRow("white") << 6 << u"Picture8"_s << u"^7"_s << 0xFFFFFFu << 3600;
        QTest::newRow("purple") << 7 << u"Picture9"_s << u"^8"_s << 0x800080u << 4080;
        QTest::newRow("grey") << 8 << u"Picture10"_s << u"^9"_s << 0x808080u << 4560;
        QTest::newRow("black") << 9 << u"Picture11"_s << u"^0"_s << 0x000000u << 5040;
    }
    void rowReadsOneToNineThenZero() {
        QFETCH(int, order);
        QFETCH(QString, control);
        QFETCH(QString, code);
        QFETCH(uint, rgb);
        QFETCH(int, left);
        QCOMPARE(kPalette.size(), std::size_t{10});
        const ColourSwatch &swatch = kPalette[std::size_t(order)];
        QCOMPARE(QString::fromLatin1(swatch.control), control);
        QCOMPARE(QString::fromStdU16String(std::u16string(swatch.code)), code);
        QCOMPARE(swatch.rgb, rgb);
        QCOMPARE(swatch.leftTwips, left);
        QCOMPARE(kSwatchTopTwips, 2520);
        QCOMPARE(kSwatchSizeTwips, 375);
    }

    void codeGoesInAtTheCaret() {
        MemoryScriptBuffer buffer;
        buffer.SetText(u"set name -=ZOK=-Quillo-");
        buffer.SetSelStart(16);
        InsertCode(buffer, kPalette[0].code);
        QCOMPARE(buffer.Text(), u"set name -=ZOK=-^1Quillo-");
        QCOMPARE(buffer.SelStart(), std::size_t{18});
        QCOMPARE(buffer.SelLength(), std::size_t{0});
    }

    void codeReplacesTheWholeSelectedScript() {
        MemoryScriptBuffer buffer;
        buffer.SetText(u"set name a\r\nwait 10\r\n");
        buffer.selectAll();
        InsertCode(buffer, kPalette[4].code);
        QCOMPARE(buffer.Text(), u"^5");
        QCOMPARE(buffer.SelStart(), std::size_t{2});
    }

    void sameSwatchTwiceInsertsTwice() {
        MemoryScriptBuffer buffer;
        InsertCode(buffer, kPalette[9].code);
        InsertCode(buffer, kPalette[9].code);
        QCOMPARE(buffer.Text(), u"^0^0");
        QCOMPARE(buffer.SelStart(), std::size_t{4});
    }

    void focusIsNotMoved() {
        MemoryScriptBuffer buffer;
        InsertCode(buffer, kPalette[0].code);
        QVERIFY(!buffer.hasFocus());
    }
};

QTEST_GUILESS_MAIN(TestColourPalette)
#include "test_colour_palette.moc"
