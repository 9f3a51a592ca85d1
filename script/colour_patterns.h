// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/script_buffer.h"
#include "script/translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlume {

// How the colours of a list go over the names of a script, name line k = 0, 1, 2 … in turn.
enum class ColourPattern {
    Cycle,  // every letter of name line k in colour k
    Wave,   // letter i of line k in colour i − k: the colours move one letter on at each step
    Sweep,  // every letter in the first colour but letter k, in the second
    Random, // each letter a colour of the list, never that of the letter before it
};

// Every pattern once, in the order the dialog offers them: its value, its name on the command line
// (taken in any case) and its caption in the dialog.
struct PatternEntry {
    ColourPattern pattern;
    std::u16string_view name;
    Translatable caption;
};
inline constexpr std::array<PatternEntry, 4> kPatterns{{
    {ColourPattern::Cycle, u"cycle", VEXLUME_TEXT("vexlume::ColourNamesDialog", "Cycle")},
    {ColourPattern::Wave, u"wave", VEXLUME_TEXT("vexlume::ColourNamesDialog", "Wave")},
    {ColourPattern::Sweep, u"sweep", VEXLUME_TEXT("vexlume::ColourNamesDialog", "Sweep")},
    {ColourPattern::Random, u"random", VEXLUME_TEXT("vexlume::ColourNamesDialog", "Random")},
}};

struct PatternOptions {
    ColourPattern pattern = ColourPattern::Cycle;
    std::u16string colours = u"1234567"; // the digits of the codes, at least one
    std::uint32_t seed = 0;              // for Random: the same seed gives the same script
};

// Colours the set name lines of a text, which holds whole lines, by the pattern: the codes
// already in each name go, and a code goes before each letter (any character but a space or a
// tab) whose colour differs from the letter's before it, and before a digit that would otherwise
// follow a caret. Every other character, every other line and every line end stay as they are.
// The pass stops early, with nothing more appended, once the text would grow past `most` units
// or when goOn (told how far it has come in the text) returns false.
struct ColouredLines {
    std::u16string text;
    std::size_t nameLines = 0; // how many were coloured
    std::size_t firstChanged =
        0;                  // where the first line that changed starts (or the first name line)
    bool tooLong = false;   // stopped past `most`
    bool cancelled = false; // stopped by goOn
};
ColouredLines colourNameLines(std::u16string_view text, const PatternOptions &options,
                              std::size_t most = std::u16string::npos,
                              const ScriptBuffer::Progress &goOn = {});

// The part of a text that Colour names colours: the whole lines a selection touches (a selection
// that ends just after a line end does not touch the next line), or all of it when nothing is
// selected.
struct Reach {
    std::size_t from = 0;
    std::size_t to = 0;
};
Reach reachOf(std::u16string_view text, std::size_t selStart, std::size_t selLength);

// The letters a pattern colours in a set name line: the characters of its name but spaces, tabs
// and colour codes. None for a line that is not a set name line.
std::size_t nameLetters(std::u16string_view line);

// How many set name lines a text holds: the steps of its flash.
std::size_t nameLineCount(std::u16string_view text);

// The first `most` set name lines of a text, without their line ends.
std::vector<std::u16string> firstNameLines(std::u16string_view text, std::size_t most);

// The script as Colour names reads it, once, for the dialog and the colouring alike: its text,
// the selection it was read with and the part of the text that selection reaches.
struct NamesScope {
    std::u16string text;
    ScriptBuffer::Selection selection;
    Reach reach;
    std::u16string_view reached() const {
        return std::u16string_view(text).substr(reach.from, reach.to - reach.from);
    }
};
NamesScope namesScopeOf(const ScriptBuffer &buffer);

// Colour names in the script: the name lines the selection touches, or every one when nothing
// is selected, as one change; the caret goes to the start of the first line changed. The text is
// that of scope, read from buffer again only if the script or its selection changed since; goOn
// is told how far the colouring has come. On any outcome but Coloured, and when memory runs out
// (std::bad_alloc goes on to the caller), the text and the selection are as they were.
enum class ColourOutcome {
    Coloured,
    NoNameLine, // nothing to colour
    ScriptFull, // the result would take the script past ScriptBuffer::kMaxUnits
    Cancelled,  // goOn returned false
};
ColourOutcome ColourNames(ScriptBuffer &buffer, const NamesScope &scope,
                          const PatternOptions &options, const ScriptBuffer::Progress &goOn = {});
ColourOutcome ColourNames(ScriptBuffer &buffer, const PatternOptions &options,
                          const ScriptBuffer::Progress &goOn = {});

// A pattern by its name on the command line, in any case.
std::optional<ColourPattern> patternNamed(std::u16string_view name);

} // namespace vexlume
