// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

// What the script's UTF-16 text is made of: surrogate pairs, lines, and pieces that are text on
// their own.
namespace vexlume {

inline constexpr bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline constexpr bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The end of the line that starts at `start`, and the start of the next one: a line ends at a CR
// LF, a lone CR or a lone LF, as the editor ends it.
inline std::pair<std::size_t, std::size_t> lineAt(std::u16string_view text, std::size_t start) {
    const std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos)
        return {text.size(), text.size()};
    const bool pair = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
    return {end, end + (pair ? 2 : 1)};
}

// Where a piece of at most `most` units from `start` ends so that it is text of its own: never
// between the halves of a surrogate pair.
inline std::size_t pieceEnd(std::u16string_view text, std::size_t start, std::size_t most) {
    std::size_t end = std::min(text.size(), start + most);
    while (end < text.size() && end > start + 1 && isLowSurrogate(text[end]))
        --end;
    return end;
}

} // namespace vexlume
