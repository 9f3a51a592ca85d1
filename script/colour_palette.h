// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/translatable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vexlume {

class ScriptBuffer;

// One colour swatch of the main window: the game colours text by a caret and a digit.
struct ColourSwatch {
    std::string_view control; // the picture box that shows it
    std::u16string_view code; // what a click inserts
    std::uint32_t rgb;        // 0xRRGGBB, the colour the swatch shows
    Translatable colourName;  // in the user's language where the window shows it
    int leftTwips;
};

inline constexpr int kSwatchTopTwips = 2520;
inline constexpr int kSwatchSizeTwips = 375;

// Left to right as on screen: "^1" to "^9", then "^0".
inline constexpr std::array<ColourSwatch, 10> kPalette{{
    {"Picture2", u"^1", 0xFF0000, VEXLUME_TEXT("vexlume::Colours", "red"), 720},
    {"Picture3", u"^2", 0x00FF00, VEXLUME_TEXT("vexlume::Colours", "green"), 1200},
    {"Picture4", u"^3", 0xFFFF00, VEXLUME_TEXT("vexlume::Colours", "yellow"), 1680},
    {"Picture5", u"^4", 0x0000FF, VEXLUME_TEXT("vexlume::Colours", "blue"), 2160},
    {"Picture6", u"^5", 0x00FFFF, VEXLUME_TEXT("vexlume::Colours", "cyan"), 2640},
    {"Picture7", u"^6", 0xC00000, VEXLUME_TEXT("vexlume::Colours", "dark red"), 3120},
    {"Picture8", u"^7", 0xFFFFFF, VEXLUME_TEXT("vexlume::Colours", "white"), 3600},
    {"Picture9", u"^8", 0x800080, VEXLUME_TEXT("vexlume::Colours", "purple"), 4080},
    {"Picture10", u"^9", 0x808080, VEXLUME_TEXT("vexlume::Colours", "grey"), 4560},
    {"Picture11", u"^0", 0x000000, VEXLUME_TEXT("vexlume::Colours", "black"), 5040},
}};

// The swatch of the code of a digit ("^1": the red one), or none for a character that is no digit.
const ColourSwatch *swatchOfDigit(char16_t digit);
// The colour of the code of a digit ("^1" is red), or nothing for a character that is no digit.
std::optional<std::uint32_t> colourOfDigit(char16_t digit);

// A swatch click: the code replaces the selection, or goes in at the caret, and the caret ends
// just after it. The focus stays where it is.
void InsertCode(ScriptBuffer &buffer, std::u16string_view code);

} // namespace vexlume
