// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vexlume {

// Reads a text one line at a time: a carriage return, or a carriage return and line feed, ends a
// line and is not returned; a lone line feed is an ordinary character; a last line without a line
// end is returned too.
class LineReader {
public:
    explicit LineReader(std::u16string_view text)
        : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }
    // The next line; valid as long as the text it reads.
    std::u16string_view readLine();
    // What is left to read.
    std::u16string_view rest() const { return rest_; }

private:
    std::u16string_view rest_;
};

// What reading the text's lines and appending each with a line end makes of it.
std::u16string linesOf(std::u16string_view text);

// Whether a text already is what reading its lines and appending each with a line end makes of
// it: the empty text, which has no line, or one with no lone carriage return and a line end at the
// end. In UTF-16 or in UTF-8 alike.
template <typename Char> bool isItsLines(std::basic_string_view<Char> text) {
    if (text.empty())
        return true;
    if (text.size() < 2 || text[text.size() - 2] != Char('\r') || text.back() != Char('\n'))
        return false;
    for (auto at = text.find(Char('\r')); at != text.npos; at = text.find(Char('\r'), at + 2))
        if (at + 1 == text.size() || text[at + 1] != Char('\n'))
            return false;
    return true;
}

} // namespace vexlume
