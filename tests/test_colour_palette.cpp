// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/colour_palette.h"
#include "script/memory_script_buffer.h"
#include "tests/design.h"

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
        for (int order = 0; order < int(std::size(design::kSwatches)); ++order) {
            const design::Swatch &swatch = design::kSwatches[order];
            QTest::newRow(swatch.name)
                << order << QString::fromLatin1(swatch.control) << QString::fromUtf16(swatch.code)
                << uint(swatch.rgb) << swatch.leftTwips;
        }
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
