// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/name_colours.h"

#include "script/colour_palette.h"

namespace vexlume {

// Only spaces and tabs are passed over, and the command must match exactly, with its trailing
// space: "set name" with nothing after it gives nothing.
std::optional<std::size_t> nameStart(std::u16string_view line) {
    constexpr std::u16string_view kCommand = u"set name ";
    const std::size_t start = line.find_first_not_of(u" \t");
    if (start == std::u16string_view::npos || line.substr(start, kCommand.size()) != kCommand)
        return std::nullopt;
    return start + kCommand.size();
}

std::optional<std::vector<ColouredSpan>> colourName(std::u16string_view line) {
    const std::optional<std::size_t> start = nameStart(line);
    if (!start)
        return std::nullopt;
    // npos as the limit reads the whole name, so cut stays false and only the spans matter.
    return colourNameStart(line.substr(*start), std::u16string_view::npos).spans;
}

NameStart colourNameStart(std::u16string_view name, std::size_t most) {
    NameStart shown;
    std::vector<ColouredSpan> &spans = shown.spans;
    std::uint32_t colour = kNameWhite;
    std::size_t pieceStart = 0;
    // Codes in a row, or one that repeats the colour, make no span of their own.
    const auto endPiece = [&](std::size_t end) {
        if (end == pieceStart)
            return;
        const std::u16string_view piece = name.substr(pieceStart, end - pieceStart);
        // A piece in the colour of the last span joins that span's text, so two neighbouring spans
        // never share a colour.
        if (!spans.empty() && spans.back().rgb == colour)
            spans.back().text += piece;
        else
            spans.push_back({std::u16string(piece), colour});
    };
    std::size_t count = 0; // of the characters shown so far
    std::size_t i = 0;
    while (i < name.size()) {
        // A caret at the very end, or one before a character that colourOfDigit does not take,
        // falls through and is counted and shown like any other character; only a code that
        // applies takes no room towards most.
        if (name[i] == u'^' && i + 1 < name.size()) {
            if (const std::optional<std::uint32_t> next = colourOfDigit(name[i + 1])) {
                endPiece(i);
                colour = *next;
                i += 2;
                pieceStart = i;
                continue;
            }
        }
        // A high surrogate (D800 to DBFF) followed by a low one (DC00 to DFFF) is counted and cut
        // as one character of two units; a lone surrogate counts as one unit.
        const bool pair = i + 1 < name.size() && name[i] >= 0xD800 && name[i] < 0xDC00 &&
                          name[i + 1] >= 0xDC00 && name[i + 1] < 0xE000;
        const std::size_t units = pair ? 2 : 1;
        // With most 3 and the name "ab" followed by a surrogate pair, a and b bring count to 2,
        // and the pair would make it 4, so reading stops and the spans hold "ab".
        if (count + units > most) {
            shown.cut = true;
            break;
        }
        count += units;
        i += units;
    }
    // This closes the last piece: up to the end of the name, or up to the first character left out
    // when the name was cut.
    endPiece(i);
    return shown;
}

} // namespace vexlume
