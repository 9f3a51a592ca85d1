// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/colour_palette.h"

#include "script/script_buffer.h"

namespace vexlume {

// Scans the ten swatches in screen order and matches the digit after the caret of each code; the
// pointer returned is into kPalette itself.
const ColourSwatch *swatchOfDigit(char16_t digit) {
    for (const ColourSwatch &swatch : kPalette)
        if (swatch.code[1] == digit)
            return &swatch;
    return nullptr;
}

std::optional<std::uint32_t> colourOfDigit(char16_t digit) {
    if (const ColourSwatch *swatch = swatchOfDigit(digit))
        return swatch->rgb;
    return std::nullopt;
}

// Any selection is replaced by the code, and the selection length is then set to zero so that the
// inserted code is not left selected.
void InsertCode(ScriptBuffer &buffer, std::u16string_view code) {
    buffer.SetSelText(code);
    buffer.SetSelLength(0);
}

} // namespace vexlume
