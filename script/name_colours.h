// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlume {

// A piece of a name in one colour, as the game shows it.
struct ColouredSpan {
    std::u16string text;
    std::uint32_t rgb; // 0xRRGGBB
    friend bool operator==(const ColouredSpan &, const ColouredSpan &) = default;
};

// The game shows a name white until its first colour code.
inline constexpr std::uint32_t kNameWhite = 0xFFFFFF;

// Where the name of a "set name" line starts: after "set name " at the start of the line, once
// any spaces or tabs are passed. Nothing for a line that is not a "set name" line.
std::optional<std::size_t> nameStart(std::u16string_view line);

// The name of a "set name" line as the game shows it: what follows "set name " at the start of
// the line (after any spaces or tabs), in colours. A caret and a digit switch to that digit's
// swatch colour and are not shown; any other caret is shown as it is. Nothing for a line that is
// not a "set name" line; no spans for an empty name.
std::optional<std::vector<ColouredSpan>> colourName(std::u16string_view line);

// The start of a name (what follows "set name ") in its colours, read no further than its first
// `most` characters shown (UTF-16 units; a surrogate pair is never split), so that a name of any
// length costs what its start costs; `cut` says that the name goes on past them.
struct NameStart {
    std::vector<ColouredSpan> spans;
    bool cut = false;
    friend bool operator==(const NameStart &, const NameStart &) = default;
};
NameStart colourNameStart(std::u16string_view name, std::size_t most);

} // namespace vexlume
