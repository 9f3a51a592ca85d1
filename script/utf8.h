// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 text, as the editor keeps it and as most systems write files: what is valid, and how long
// it is in UTF-16.
namespace vexlume {

// The UTF-16 units the text takes when it is valid UTF-8 (no overlong form, no surrogate, nothing
// past U+10FFFF, no character cut short); nothing when it is not.
std::optional<std::size_t> utf16LengthOfUtf8(std::string_view bytes);

// The UTF-16 text of valid UTF-8.
std::u16string utf16OfUtf8(std::string_view valid);

// The bytes UTF-16 text takes in UTF-8 (a lone surrogate, which has no UTF-8, counts as two).
std::size_t utf8LengthOfUtf16(std::u16string_view text);

} // namespace vexlume
