// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/translatable.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The words of the user's language for the program's texts, implemented by the platform
// (platform/translation_qt.cpp) from the translations the program was started with; the English
// text itself where there are none.
namespace vexlume {

std::u16string translated(Translatable text);
// A text with a count: `text` is the English for several ("%n names"), `one` the English for one
// ("%n name"); %n becomes the count, and the language chooses the form that goes with it.
std::u16string translated(Translatable text, std::uint64_t count, const char *one);

// A number as the user's language writes it for the player to read ("32.776" in German), by the
// same implementation; the program's English writes its digits alone ("32776"), or grouped with
// commas where `grouped` asks for them ("4,194,304").
std::u16string localNumber(std::uint64_t value, bool grouped = false);
// Hundredths as a decimal with two places: "1.67", "1,67" in German.
std::u16string localDecimal(std::uint64_t hundredths);

// The text with %1 … %9 replaced by the values in order, in one pass, so that a value holding
// "%2" stays as it is. Sentences are built this way, so that a translation may put the values
// where its language wants them.
std::u16string filledIn(std::u16string_view text,
                        std::initializer_list<std::u16string_view> values);

} // namespace vexlume
