// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

namespace vexlume {

// Valid UTF-8, with the number of UTF-16 units its text takes: a UTF-8 file's own bytes, which an
// editor keeping UTF-8 takes as they are.
struct Utf8Text {
    std::string_view bytes;
    std::size_t units = 0;
};

// A text to put into the script, as UTF-16 or as UTF-8; the buffer taking it chooses how.
using ScriptText = std::variant<std::u16string_view, Utf8Text>;

// The UTF-16 units the text takes.
inline std::size_t unitsOf(const ScriptText &text) {
    if (const auto *utf8 = std::get_if<Utf8Text>(&text))
        return utf8->units;
    return std::get<std::u16string_view>(text).size();
}

} // namespace vexlume
