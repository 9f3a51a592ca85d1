// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexlume {

// The step count typed into the Steps field. Reads a number from the start of the text: spaces,
// tabs and line feeds are ignored wherever they stand (a carriage return is not); an optional sign,
// digits, an optional "." and fraction, an optional exponent (E or e); or "&H" hexadecimal / "&O"
// octal digits. Reading stops at the first character that cannot continue the number, "." is the
// decimal separator in every locale, and a text with no number at its start reads as 0. The value
// is rounded half to even.
//
// Returns no value when the rounded number lies outside -32768 to 32767.
std::optional<std::int16_t> ParseSteps(std::u16string_view text);

// Whether the text has a number at its start, as ParseSteps reads one: false for a text it reads
// as 0 only because no digit comes where the number would start ("abc", "-", "&H").
bool StartsWithNumber(std::u16string_view text);

} // namespace vexlume
