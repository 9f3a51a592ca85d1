#include "colour_palette.h"
#include "edit_commands.h"
#include "memory_script_buffer.h"

#include <QtTest>

class TestColourPalette : public QObject {
    Q_OBJECT

private slots:
    void rowReadsOneToNineThenZero() {
        for (std::size_t i = 0; i < kPalette.size(); ++i) {
            const ColourSwatch &swatch = kPalette[i];
            const char16_t digit = i == 9 ? u'0' : char16_t(u'1' + i);
            QCOMPARE(swatch.code, std::u16string_view(std::u16string{u'^', digit}));
            QCOMPARE(swatch.control, "Picture" + std::to_string(i + 2));
            QCOMPARE(swatch.leftTwips, 720 + 480 * int(i));
        }
        QCOMPARE(kPalette[5].rgb, 0xC00000u); // "^6" is a darker red than "^1"
        QCOMPARE(kPalette[9].rgb, 0x000000u);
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
        SelectAll(buffer);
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
        QVERIFY(!buffer.HasFocus());
    }
};

QTEST_GUILESS_MAIN(TestColourPalette)
#include "test_colour_palette.moc"
