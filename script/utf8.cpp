// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/utf8.h"

#include <algorithm>

namespace vexlume {

namespace {

constexpr bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct Character {
    std::size_t length;
    char32_t code;
};

// The character that starts at `at`, or nothing when none valid does.
std::optional<Character> characterAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return Character{1, lead};
    // The least code point of each length, below which the form is overlong.
    std::size_t length = 0;
    char32_t code = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, least = 0x10000;
    else
        return std::nullopt;
    if (bytes.size() - at < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if (!isContinuation(next))
            return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Character{length, code};
}

} // namespace

std::optional<std::size_t> utf16LengthOfUtf8(std::string_view bytes) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at, ++units;
            continue;
        }
        const std::optional<Character> character = characterAt(bytes, at);
        if (!character)
            return std::nullopt;
        at += character->length;
        units += character->code > 0xFFFF ? 2 : 1;
    }
    return units;
}

std::u16string utf16OfUtf8(std::string_view valid) {
    std::u16string text;
    text.reserve(valid.size());
    for (std::size_t at = 0; at < valid.size();) {
        const Character character = characterAt(valid, at).value_or(Character{1, 0xFFFD});
        at += character.length;
        if (character.code > 0xFFFF) {
            const char32_t above = character.code - 0x10000;
            text += char16_t(0xD800 + (above >> 10));
            text += char16_t(0xDC00 + (above & 0x3FF));
        } else {
            text += char16_t(character.code);
        }
    }
    return text;
}

} // namespace vexlume
