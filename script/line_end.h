// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace vexlume {

// Every line the program writes or reads in ends with a carriage return and a line feed, the line
// end the game's console expects in a config file.
inline constexpr std::u16string_view LINE_END = u"\r\n";

// Where a step of a long append that starts at `start` ends: after the last line end within
// `most` characters (a CR LF, a lone CR or a lone LF), so that every step holds whole lines; a
// line longer than that is a step of its own. The editor lays a line out whole each time it
// changes, and would lay a growing line out again after every step. A cut after a line end is
// never inside a character, in UTF-16 or in UTF-8.
template <typename Char>
std::size_t stepEnd(std::basic_string_view<Char> text, std::size_t start, std::size_t most) {
    constexpr Char kLineEnds[] = {Char('\r'), Char('\n'), Char(0)};
    if (text.size() - start <= most)
        return text.size();
    std::size_t at = text.substr(start, most).find_last_of(kLineEnds);
    at = at == text.npos ? text.find_first_of(kLineEnds, start + most) : start + at;
    if (at == text.npos)
        return text.size();
    const bool pair = text[at] == Char('\r') && at + 1 < text.size() && text[at + 1] == Char('\n');
    return at + (pair ? 2 : 1);
}

} // namespace vexlume
