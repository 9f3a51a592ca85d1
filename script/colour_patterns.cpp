// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/colour_patterns.h"

#include "script/name_colours.h"
#include "script/script_buffer.h"

#include <random>
#include <vector>

namespace vexlume {

namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Always 0 to n − 1, for negative numbers too.
std::size_t wrapped(std::ptrdiff_t value, std::size_t n) {
    const auto m = std::ptrdiff_t(n);
    return std::size_t(((value % m) + m) % m);
}

// The name without its colour codes: a caret and a digit, read from the left.
std::u16string withoutCodes(std::u16string_view name) {
    std::u16string plain;
    plain.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == u'^' && i + 1 < name.size() && isDigit(name[i + 1])) {
            ++i;
            continue;
        }
        plain += name[i];
    }
    return plain;
}

// The name's characters, each whole: a surrogate pair stays together.
std::vector<std::u16string_view> characters(std::u16string_view name) {
    std::vector<std::u16string_view> result;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t size =
            isHighSurrogate(name[i]) && i + 1 < name.size() && isLowSurrogate(name[i + 1]) ? 2 : 1;
        result.push_back(name.substr(i, size));
        i += size;
    }
    return result;
}

class Painter {
public:
    explicit Painter(const PatternOptions &options)
        : options_(options)
        , random_(options.seed) {}

    // Name line k, coloured; nothing when the pattern leaves it as it is.
    std::optional<std::u16string> name(std::u16string_view name, std::size_t k) {
        const std::u16string plain = withoutCodes(name);
        const std::vector<std::u16string_view> chars = characters(plain);
        std::size_t visible = 0;
        for (std::u16string_view c : chars)
            visible += !isBlank(c[0]);
        if (options_.pattern == ColourPattern::Sweep && visible == 0)
            return std::nullopt;

        std::u16string out;
        out.reserve(plain.size() * 3);
        std::optional<char16_t> previous;
        std::size_t i = 0;
        for (std::u16string_view c : chars) {
            if (isBlank(c[0])) {
                out += c;
                continue;
            }
            const char16_t colour = colourOf(i++, k, visible, previous);
            const bool afterCaret = !out.empty() && out.back() == u'^';
            if (colour != previous || (isDigit(c[0]) && afterCaret))
                out.append({u'^', colour});
            previous = colour;
            out += c;
        }
        return out;
    }

private:
    char16_t colourOf(std::size_t i, std::size_t k, std::size_t visible,
                      std::optional<char16_t> previous) {
        const std::u16string &c = options_.colours;
        const std::size_t n = c.size();
        switch (options_.pattern) {
        case ColourPattern::Cycle:
            return c[k % n];
        case ColourPattern::Wave:
            return c[wrapped(std::ptrdiff_t(i) - std::ptrdiff_t(k), n)];
        case ColourPattern::Sweep:
            return n > 1 && i == k % visible ? c[1] : c[0];
        case ColourPattern::Random:
            break;
        }
        // Drawn among the entries whose colour differs from the letter's before it, when any do.
        std::u16string choices;
        for (char16_t colour : c)
            if (!previous || colour != *previous)
                choices += colour;
        if (choices.empty())
            choices = c;
        return choices[random_() % choices.size()];
    }

    const PatternOptions &options_;
    std::mt19937 random_;
};

// The end of the line that starts at `start`, and the start of the next one: a line ends at a CR
// LF, a lone CR or a lone LF, as the editor ends it.
std::pair<std::size_t, std::size_t> lineAt(std::u16string_view text, std::size_t start) {
    const std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos)
        return {text.size(), text.size()};
    const bool pair = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
    return {end, end + (pair ? 2 : 1)};
}

bool endsALine(std::u16string_view text, std::size_t position) {
    return position > 0 &&
           (text[position - 1] == u'\n' ||
            (text[position - 1] == u'\r' && (position == text.size() || text[position] != u'\n')));
}

} // namespace

ColouredLines colourNameLines(std::u16string_view text, const PatternOptions &options) {
    ColouredLines result;
    result.text.reserve(text.size() + text.size() / 2);
    Painter painter(options);
    std::optional<std::size_t> firstName, firstChanged;
    for (std::size_t start = 0; start < text.size();) {
        const auto [end, next] = lineAt(text, start);
        const std::u16string_view line = text.substr(start, end - start);
        const std::size_t at = result.text.size();
        std::optional<std::u16string> name;
        if (const std::optional<std::size_t> nameAt = nameStart(line)) {
            if (!firstName)
                firstName = at;
            name = painter.name(line.substr(*nameAt), result.nameLines++);
            if (name) {
                result.text.append(line.substr(0, *nameAt)).append(*name);
                if (!firstChanged && *name != line.substr(*nameAt))
                    firstChanged = at;
            }
        }
        if (!name)
            result.text.append(line);
        result.text.append(text.substr(end, next - end));
        start = next;
    }
    result.firstChanged = firstChanged.value_or(firstName.value_or(0));
    return result;
}

bool ColourNames(ScriptBuffer &buffer, const PatternOptions &options) {
    const std::u16string text = buffer.Text();
    std::size_t from = 0, to = text.size();
    if (buffer.SelLength() > 0) {
        // The whole lines the selection touches; a selection that ends just after a line end
        // does not touch the next line.
        from = buffer.SelStart();
        while (from > 0 && !endsALine(text, from))
            --from;
        to = buffer.SelStart() + buffer.SelLength();
        if (!endsALine(text, to))
            to = lineAt(text, to).second;
    }
    const ColouredLines coloured =
        colourNameLines(std::u16string_view(text).substr(from, to - from), options);
    if (coloured.nameLines == 0)
        return false;
    buffer.setSelection(from, to - from);
    buffer.SetSelText(coloured.text);
    buffer.SetSelStart(from + coloured.firstChanged);
    return true;
}

std::optional<ColourPattern> patternNamed(std::u16string_view name) {
    if (name == u"cycle")
        return ColourPattern::Cycle;
    if (name == u"wave")
        return ColourPattern::Wave;
    if (name == u"sweep")
        return ColourPattern::Sweep;
    if (name == u"random")
        return ColourPattern::Random;
    return std::nullopt;
}

} // namespace vexlume
