// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/colour_patterns.h"

#include "script/name_colours.h"
#include "script/script_buffer.h"
#include "script/utf16.h"

#include <algorithm>
#include <new>
#include <random>

namespace vexlume {

namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Always 0 to n − 1, for negative numbers too.
std::size_t wrapped(std::ptrdiff_t value, std::size_t n) {
    const auto m = std::ptrdiff_t(n);
    return std::size_t(((value % m) + m) % m);
}

// Whether a colour code (a caret and a digit) starts at i.
bool codeAt(std::u16string_view name, std::size_t i) {
    return name[i] == u'^' && i + 1 < name.size() && isDigit(name[i + 1]);
}

// How many units the character at i takes: a surrogate pair stays whole.
std::size_t unitsAt(std::u16string_view name, std::size_t i) {
    return isHighSurrogate(name[i]) && i + 1 < name.size() && isLowSurrogate(name[i + 1]) ? 2 : 1;
}

// The letters of a name, the codes already in it skipped.
std::size_t lettersOf(std::u16string_view name) {
    std::size_t letters = 0;
    for (std::size_t i = 0; i < name.size(); i += codeAt(name, i) ? 2 : unitsAt(name, i))
        letters += !codeAt(name, i) && !isBlank(name[i]);
    return letters;
}

// Writes each name coloured, in one pass over it: a script has tens of thousands of names.
class Painter {
public:
    explicit Painter(const PatternOptions &options)
        : options_(options)
        , random_(options.seed) {}

    // Appends name line k coloured to out; false, and nothing appended, when the pattern leaves
    // the name as it is.
    bool paint(std::u16string_view name, std::size_t k, std::u16string &out) {
        // The codes already there are skipped as they are met, left to right.
        std::size_t visible = 0;
        if (options_.pattern == ColourPattern::Sweep && (visible = lettersOf(name)) == 0)
            return false;
        const std::u16string &c = options_.colours;
        const std::size_t n = c.size();
        // Where the colours start on this line: one division a line, none a letter.
        std::size_t wave =
            options_.pattern == ColourPattern::Wave ? wrapped(-std::ptrdiff_t(k), n) : 0;
        const std::size_t swept = visible > 0 ? k % visible : 0;
        const char16_t cycled = c[k % n];
        char16_t previous = 0; // no colour yet
        std::size_t letter = 0;
        for (std::size_t i = 0; i < name.size();) {
            if (codeAt(name, i)) {
                i += 2;
                continue;
            }
            const char16_t unit = name[i];
            if (!isBlank(unit)) {
                char16_t colour = cycled;
                switch (options_.pattern) {
                case ColourPattern::Cycle:
                    break;
                case ColourPattern::Wave:
                    colour = c[wave];
                    wave = wave + 1 == n ? 0 : wave + 1;
                    break;
                case ColourPattern::Sweep:
                    colour = n > 1 && letter == swept ? c[1] : c[0];
                    break;
                case ColourPattern::Random:
                    colour = drawn(previous);
                    break;
                }
                ++letter;
                if (colour != previous || (isDigit(unit) && !out.empty() && out.back() == u'^')) {
                    out += u'^';
                    out += colour;
                }
                previous = colour;
            }
            out += unit;
            if (unitsAt(name, i) == 2)
                out += name[++i];
            ++i;
        }
        return true;
    }

private:
    // A colour of the list other than the letter's before it, when the list has one.
    char16_t drawn(char16_t previous) {
        const std::u16string &c = options_.colours;
        std::size_t others = 0;
        for (char16_t colour : c)
            others += colour != previous;
        if (others == 0)
            return c[random_() % c.size()];
        std::size_t pick = random_() % others;
        for (char16_t colour : c)
            if (colour != previous && pick-- == 0)
                return colour;
        return c[0];
    }

    const PatternOptions &options_;
    std::mt19937 random_;
};

bool endsALine(std::u16string_view text, std::size_t position) {
    return position > 0 &&
           (text[position - 1] == u'\n' ||
            (text[position - 1] == u'\r' && (position == text.size() || text[position] != u'\n')));
}

} // namespace

ColouredLines colourNameLines(std::u16string_view text, const PatternOptions &options,
                              std::size_t most, const ScriptBuffer::Progress &goOn) {
    ColouredLines result;
    // Room for a code before every letter, so that the text is not moved as it grows.
    result.text.reserve(std::min(text.size() * 3, most));
    Painter painter(options);
    std::optional<std::size_t> firstName, firstChanged;
    std::size_t nextLook = ScriptBuffer::kStepUnits;
    for (std::size_t start = 0; start < text.size();) {
        if (result.text.size() > most) {
            result.tooLong = true;
            return result;
        }
        if (start >= nextLook) {
            nextLook = start + ScriptBuffer::kStepUnits;
            if (goOn && !goOn(start, text.size())) {
                result.cancelled = true;
                return result;
            }
        }
        const auto [end, next] = lineAt(text, start);
        const std::u16string_view line = text.substr(start, end - start);
        const std::size_t at = result.text.size();
        const std::optional<std::size_t> nameAt = nameStart(line);
        if (nameAt) {
            if (!firstName)
                firstName = at;
            result.text.append(line.substr(0, *nameAt));
            const std::size_t nameFrom = result.text.size();
            if (!painter.paint(line.substr(*nameAt), result.nameLines++, result.text))
                result.text.append(line.substr(*nameAt));
            else if (!firstChanged &&
                     std::u16string_view(result.text).substr(nameFrom) != line.substr(*nameAt))
                firstChanged = at;
        } else {
            result.text.append(line);
        }
        result.text.append(text.substr(end, next - end));
        start = next;
    }
    result.tooLong = result.text.size() > most;
    result.firstChanged = firstChanged.value_or(firstName.value_or(0));
    return result;
}

Reach reachOf(std::u16string_view text, std::size_t selStart, std::size_t selLength) {
    if (selLength == 0)
        return {0, text.size()};
    Reach reach{selStart, selStart + selLength};
    while (reach.from > 0 && !endsALine(text, reach.from))
        --reach.from;
    if (!endsALine(text, reach.to))
        reach.to = lineAt(text, reach.to).second;
    return reach;
}

std::size_t nameLetters(std::u16string_view line) {
    const std::optional<std::size_t> at = nameStart(line);
    return at ? lettersOf(line.substr(*at)) : 0;
}

std::size_t nameLineCount(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t start = 0; start < text.size();) {
        const auto [end, next] = lineAt(text, start);
        count += nameStart(text.substr(start, end - start)).has_value();
        start = next;
    }
    return count;
}

std::vector<std::u16string> firstNameLines(std::u16string_view text, std::size_t most) {
    std::vector<std::u16string> lines;
    for (std::size_t start = 0; start < text.size() && lines.size() < most;) {
        const auto [end, next] = lineAt(text, start);
        const std::u16string_view line = text.substr(start, end - start);
        if (nameStart(line))
            lines.emplace_back(line);
        start = next;
    }
    return lines;
}

NamesScope namesScopeOf(const ScriptBuffer &buffer) {
    NamesScope scope{buffer.Text(), {buffer.SelStart(), buffer.SelLength()}, {}};
    scope.reach = reachOf(scope.text, scope.selection.start, scope.selection.length);
    return scope;
}

namespace {

// Colours what scope holds, which is the buffer's text and selection as they are now.
ColourOutcome colourScope(ScriptBuffer &buffer, const NamesScope &scope,
                          const PatternOptions &options, const ScriptBuffer::Progress &goOn) {
    const auto [from, to] = scope.reach;
    // What the coloured lines may take: the rest of the script stays.
    const std::size_t rest = buffer.length() - (to - from);
    const ColouredLines coloured =
        colourNameLines(scope.reached(), options,
                        ScriptBuffer::kMaxUnits - std::min(rest, ScriptBuffer::kMaxUnits), goOn);
    if (coloured.cancelled)
        return ColourOutcome::Cancelled;
    if (coloured.tooLong)
        return ColourOutcome::ScriptFull;
    if (coloured.nameLines == 0)
        return ColourOutcome::NoNameLine;
    buffer.setSelection(from, to - from);
    try {
        buffer.SetSelText(coloured.text);
    } catch (const std::bad_alloc &) {
        buffer.setSelection(scope.selection.start, scope.selection.length);
        throw;
    }
    buffer.SetSelStart(from + coloured.firstChanged);
    return ColourOutcome::Coloured;
}

} // namespace

ColourOutcome ColourNames(ScriptBuffer &buffer, const NamesScope &scope,
                          const PatternOptions &options, const ScriptBuffer::Progress &goOn) {
    const bool unchanged = buffer.length() == scope.text.size() &&
                           buffer.SelStart() == scope.selection.start &&
                           buffer.SelLength() == scope.selection.length;
    return unchanged ? colourScope(buffer, scope, options, goOn)
                     : colourScope(buffer, namesScopeOf(buffer), options, goOn);
}

ColourOutcome ColourNames(ScriptBuffer &buffer, const PatternOptions &options,
                          const ScriptBuffer::Progress &goOn) {
    return colourScope(buffer, namesScopeOf(buffer), options, goOn);
}

std::optional<ColourPattern> patternNamed(std::u16string_view name) {
    // In any case: the dialog shows "Wave", the help "wave". Only ASCII letters fold, so that no
    // other character can stand for one of them.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (const PatternEntry &entry : kPatterns)
        if (std::equal(name.begin(), name.end(), entry.name.begin(), entry.name.end(),
                       [&](char16_t a, char16_t b) { return lower(a) == b; }))
            return entry.pattern;
    return std::nullopt;
}

} // namespace vexlume
