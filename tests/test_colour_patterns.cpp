// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/colour_patterns.h"
#include "script/memory_script_buffer.h"

#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

// Lets QTest columns and QFETCH carry a ColourPattern; without it the addColumn<ColourPattern>
// calls below would not compile.
Q_DECLARE_METATYPE(ColourPattern)

class TestColourPatterns : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills the rows that QTest then runs, one at a time, through the slot of the
    // same name.
    void coloursEachNameLine_data();
    void coloursEachNameLine();
    void randomKeepsToItsList_data();
    void randomKeepsToItsList();
    void randomIsReproducible();
    void coloursTheLinesTheSelectionTouches_data();
    void coloursTheLinesTheSelectionTouches();
    void saysWhenNoNameLineIsInReach();
    void namesThePatterns_data();
    void namesThePatterns();
};

// Each row: the text, the pattern and its colours, the text coloured. Lines are numbered from 0
// among the name lines coloured.
void TestColourPatterns::coloursEachNameLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ColourPattern>("pattern");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("coloured");
    const auto cycle = ColourPattern::Cycle, wave = ColourPattern::Wave,
               sweep = ColourPattern::Sweep;
    // Shared pieces for the rows. The name line has no code of its own, so each expected text
    // shows only what the pattern put in.
    const QString name = u"set name -=ZOK=-Quillo-\r\n"_s, wait = u"wait 10\r\n"_s;
    // Cycle puts one code before the whole name. Wait lines are not counted, so the second name
    // line is k = 1 and takes the list's second colour, 2.
    QTest::newRow("cycle, k = 0 and 1")
        << name + wait + name + wait << cycle << u"1234567"_s
        << u"set name ^1-=ZOK=-Quillo-\r\nwait 10\r\nset name ^2-=ZOK=-Quillo-\r\nwait 10\r\n"_s;
    // With two colours, k = 2 wraps back to the first: the three lines read 1, 2, 1.
    QTest::newRow("cycle, k past n")
        << name + name + name << cycle << u"12"_s
        << u"set name ^1-=ZOK=-Quillo-\r\nset name ^2-=ZOK=-Quillo-\r\nset name ^1-=ZOK=-Quillo-\r\n"_s;
    QTest::newRow("wave, k = 0 and 1") << u"set name ab c\r\nset name ab c"_s << wave << u"12"_s
                                       << u"set name ^1a^2b ^1c\r\nset name ^2a^1b ^2c"_s;
    QTest::newRow("wave, k past n and m")
        << u"set name abc\nset name abc\nset name abc\nset name abc\nset name abc"_s << wave
        << u"123"_s
        << u"set name ^1a^2b^3c\nset name ^3a^1b^2c\nset name ^2a^3b^1c\nset name ^1a^2b^3c\n"
           u"set name ^3a^1b^2c"_s;
    // With two letters and two colours, sweep alternates from line to line: 2, 1, then 1, 2, then
    // 2, 1. Bare \r line ends are kept.
    QTest::newRow("sweep, k past m")
        << u"set name ab\rset name ab\rset name ab"_s << sweep << u"12"_s
        << u"set name ^2a^1b\rset name ^1a^2b\rset name ^2a^1b"_s;
    // With a single colour every letter shares one code, so only one code goes before the name.
    QTest::newRow("sweep, one colour") << u"set name ab"_s << sweep << u"3"_s << u"set name ^3ab"_s;
    QTest::newRow("sweep leaves a name of no letter")
        << u"set name ^1 \t\r\nset name ab"_s << sweep << u"12"_s
        << u"set name ^1 \t\r\nset name ^1a^2b"_s;
    // The old ^3 and ^1 go. The caret before ^1 stays, and the new colour's ^4 is put after it, so
    // the caret is not read together with the 9 as a code ^9.
    QTest::newRow("codes taken out, a caret kept shown")
        << u"set name ^3x^^19"_s << cycle << u"4"_s << u"set name ^4x^^49"_s;
    // A caret followed by a letter, or at the end of the name, is not a code and is left in place.
    QTest::newRow("a lone caret stays")
        << u"set name a^b^"_s << cycle << u"5"_s << u"set name ^5a^b^"_s;
    // Taking ^1 out would leave the shown caret just before 2. The colour's ^7 goes between them.
    QTest::newRow("a digit after a caret")
        << u"set name ^^12"_s << cycle << u"7"_s << u"set name ^7^^72"_s;
    // Spaces and tabs take no code and do not move the letter count on: b is letter 1 and takes 2.
    QTest::newRow("spaces and tabs keep the colour running")
        << u"set name a \tb"_s << wave << u"12"_s << u"set name ^1a \t^2b"_s;
    // An empty name gets no code but still counts, so the next line is k = 1 and takes 2.
    QTest::newRow("an empty name")
        << u"set name \r\nset name ab"_s << cycle << u"12"_s << u"set name \r\nset name ^2ab"_s;
    // A single letter takes only the first colour, however many are listed.
    QTest::newRow("one letter") << u"set name x"_s << wave << u"123"_s << u"set name ^1x"_s;
    // White space before "set name" still marks a name line, and it is kept as it was.
    QTest::newRow("leading spaces before set name")
        << u"  \tset name ab"_s << cycle << u"9"_s << u"  \tset name ^9ab"_s;
    // "say ^1hi" and "set names b" are not name lines and keep their text, code included. The line
    // endings \r\n, \r and \n all come back unchanged. The last name line is k = 1, so it takes 4.
    QTest::newRow("other lines untouched, every line end kept")
        << u"wait 1\r\nset name a\rsay ^1hi\nset names b\r\n\r\nset name b\n"_s << cycle << u"34"_s
        << u"wait 1\r\nset name ^3a\rsay ^1hi\nset names b\r\n\r\nset name ^4b\n"_s;
    // The emoji is two UTF-16 units but counts as one letter: it takes ^1 whole, and no code goes
    // between its halves.
    QTest::newRow("a surrogate pair stays whole")
        << u"set name \U0001F600b"_s << wave << u"12"_s << u"set name ^1\U0001F600^2b"_s;
    // Text with no name line comes back byte for byte.
    QTest::newRow("no name line") << u"wait 10\r\n"_s << cycle << u"1"_s << u"wait 10\r\n"_s;
}

void TestColourPatterns::coloursEachNameLine() {
    QFETCH(QString, text);
    QFETCH(ColourPattern, pattern);
    QFETCH(QString, colours);
    QFETCH(QString, coloured);
    // Seed 0 throughout. Only the coloured text is compared; the result's other members are not
    // looked at here.
    const ColouredLines result =
        colourNameLines(text.toStdU16String(), {pattern, colours.toStdU16String(), 0});
    QCOMPARE(QString::fromStdU16String(result.text), coloured);
}

void TestColourPatterns::randomKeepsToItsList_data() {
    QTest::addColumn<QString>("colours");
    QTest::newRow("two") << u"12"_s;
    QTest::newRow("seven") << u"1234567"_s;
    QTest::newRow("one repeated") << u"447"_s;
}

// Random takes colours from its list only, and never gives a letter the colour of the one
// before it in its name.
void TestColourPatterns::randomKeepsToItsList() {
    QFETCH(QString, colours);
    std::u16string text;
    // Fifty name lines of eleven letters and a space, with a wait line between each, so a broken
    // rule has many chances to show up.
    for (int i = 0; i < 50; ++i)
        text += u"set name abcdefgh ijk\r\nwait 10\r\n";
    // Three seeds, so a rule that held for only one of them would still fail.
    for (std::uint32_t seed : {0u, 1u, 12345u}) {
        const std::u16string result =
            colourNameLines(text, {ColourPattern::Random, colours.toStdU16String(), seed}).text;
        // Each of the fifty name lines starts with a code, so none is left uncoloured.
        QCOMPARE(QString::fromStdU16String(result).count(u"set name ^"_s), 50);
        // A name line's last code stays within its own line, because splitting on \r\n keeps each
        // line's codes together.
        for (const QString &line : QString::fromStdU16String(result).split(u"\r\n"_s)) {
            if (!line.startsWith(u"set name "_s))
                continue;
            // Nine characters: "set name " up to the start of the name.
            const QString name = line.mid(9);
            // Each letter differs from the one before it, so each has a code of its own.
            QChar previous;
            int letters = 0, codes = 0;
            for (qsizetype i = 0; i < name.size(); ++i) {
                if (name[i] == u' ')
                    continue;
                // The digit after a caret must be in the list and differ from the one before. It
                // is then skipped, so it is not counted as a letter.
                if (name[i] == u'^') {
                    QVERIFY(colours.contains(name[i + 1]));
                    QVERIFY2(name[i + 1] != previous, qPrintable(line));
                    previous = name[++i];
                    ++codes;
                    continue;
                }
                ++letters;
            }
            QCOMPARE(letters, 11);
            // A space does not reset previous. Since no two letters in a row share a colour, every
            // letter needs its own code, and codes equal letters.
            QVERIFY2(codes == letters, qPrintable(line));
        }
    }
}

void TestColourPatterns::randomIsReproducible() {
    // Sixteen letters with seven colours, so two seeds almost surely give different texts.
    const std::u16string text = u"set name abcdefgh\r\nset name ijklmnop\r\n";
    const auto random = [&](std::uint32_t seed) {
        return colourNameLines(text, {ColourPattern::Random, u"1234567", seed}).text;
    };
    // The seed alone fixes the outcome: the same seed gives the same text.
    QCOMPARE(random(7), random(7));
    QVERIFY(random(7) != random(8));
}

// The name lines the selection touches, or all of them without a selection, as one replacement;
// the caret at the start of the first line that changed.
void TestColourPatterns::coloursTheLinesTheSelectionTouches_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("coloured");
    QTest::addColumn<int>("caret");
    // "wait 1\r\n" 0-7, "set name a\r\n" 8-19, "set name b\r\n" 20-31, "set name c" 32-41
    QTest::newRow("nothing selected: every name line")
        << 3 << 0 << u"wait 1\r\nset name ^1a\r\nset name ^2b\r\nset name ^3c"_s << 8;
    // The selection covers 22 and 23, inside "set name b". Only that line is coloured, and it
    // takes 1, because k counts only the lines coloured.
    QTest::newRow("inside one name")
        << 22 << 2 << u"wait 1\r\nset name a\r\nset name ^1b\r\nset name c"_s << 20;
    // The selection covers 2 to 21 and reaches into the b line. The wait line in it is left as it
    // was.
    QTest::newRow("from the wait line into the second name")
        << 2 << 20 << u"wait 1\r\nset name ^1a\r\nset name ^2b\r\nset name c"_s << 8;
    // The selection covers 8 to 19 and ends exactly where the b line starts, so it does not touch
    // that line.
    QTest::newRow("up to the start of a line, not into it")
        << 8 << 12 << u"wait 1\r\nset name ^1a\r\nset name b\r\nset name c"_s << 8;
    // The selection runs to the very end of the text, 40 to 41, inside the last line, which has no
    // line end.
    QTest::newRow("into the last line")
        << 40 << 2 << u"wait 1\r\nset name a\r\nset name b\r\nset name ^1c"_s << 32;
}

void TestColourPatterns::coloursTheLinesTheSelectionTouches() {
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, coloured);
    QFETCH(int, caret);
    MemoryScriptBuffer buffer;
    buffer.SetText(u"wait 1\r\nset name a\r\nset name b\r\nset name c");
    buffer.setSelection(std::size_t(start), std::size_t(length));
    // The cycle colours "123" with seed 0. Coloured is returned whenever a name line is in reach.
    QCOMPARE(ColourNames(buffer, {ColourPattern::Cycle, u"123", 0}), ColourOutcome::Coloured);
    QCOMPARE(QString::fromStdU16String(buffer.Text()), coloured);
    QCOMPARE(buffer.SelStart(), std::size_t(caret));
    // The caret is left with nothing selected, even after a selection.
    QCOMPARE(buffer.SelLength(), std::size_t{0});
}

void TestColourPatterns::saysWhenNoNameLineIsInReach() {
    MemoryScriptBuffer buffer;
    buffer.SetText(u"set name a\r\nwait 10\r\n");
    // The selection covers 13 and 14, inside "wait 10". The name line at 0 to 9 is outside it.
    buffer.setSelection(13, 2);
    // Default options. When no name line is touched, the text and the selection stay as they were.
    QCOMPARE(ColourNames(buffer, {}), ColourOutcome::NoNameLine);
    QCOMPARE(buffer.Text(), u"set name a\r\nwait 10\r\n");
    QCOMPARE(buffer.SelStart(), std::size_t{13});
    QCOMPARE(buffer.SelLength(), std::size_t{2});
}

// The command line's --pattern: a name as the help spells it or as the dialog shows it, in any
// case; nothing else, not a part of one, and no letter that only folds to one of its letters.
void TestColourPatterns::namesThePatterns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::addColumn<ColourPattern>("pattern");
    // Helpers: names adds a row that must be known as its pattern. In a none row the pattern is
    // filler and is never compared.
    const auto names = [](const char *row, const QString &name, ColourPattern pattern) {
        QTest::newRow(row) << name << true << pattern;
    };
    const auto none = [](const char *row, const QString &name) {
        QTest::newRow(row) << name << false << ColourPattern::Cycle;
    };
    names("cycle", u"cycle"_s, ColourPattern::Cycle);
    names("wave", u"wave"_s, ColourPattern::Wave);
    names("sweep", u"sweep"_s, ColourPattern::Sweep);
    names("random", u"random"_s, ColourPattern::Random);
    names("as the dialog shows it", u"Wave"_s, ColourPattern::Wave);
    names("in capitals", u"RANDOM"_s, ColourPattern::Random);
    none("a part of a name", u"wav"_s);
    none("a name and more", u"waves"_s);
    none("empty", QString());
    // Unicode case folding maps U+017F to s, so this row passes only if the match does not use
    // full folding.
    none("a long s, which folds to s", u"\u017Fweep"_s);
}

void TestColourPatterns::namesThePatterns() {
    QFETCH(QString, name);
    QFETCH(bool, known);
    QFETCH(ColourPattern, pattern);
    // An empty optional means no pattern has that name.
    const std::optional<ColourPattern> found = patternNamed(name.toStdU16String());
    QCOMPARE(found.has_value(), known);
    if (known)
        QCOMPARE(*found, pattern);
}

// No application object is made, since the code under test needs no event loop.
QTEST_APPLESS_MAIN(TestColourPatterns)
#include "test_colour_patterns.moc"
