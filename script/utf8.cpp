// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/utf8.h"

namespace vexlume {

namespace {

constexpr bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct Character {
    std::size_t length;
    char32_t code;
};

// The lead bytes of each length of character, the bits they give, and the least code point of
// that length: one below it is an overlong form.
struct Form {
    unsigned char firstLead, lastLead;
    std::size_t length;
    unsigned char bits;
    char32_t least;
};
constexpr Form kForms[] = {
    {0xC2, 0xDF, 2, 0x1F, 0x80}, {0xE0, 0xEF, 3, 0x0F, 0x800}, {0xF0, 0xF4, 4, 0x07, 0x10000}};

// The character that starts at `at`, or nothing when none valid does.
std::optional<Character> characterAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return Character{1, lead};
    for (const Form &form : kForms) {
        if (lead < form.firstLead || lead > form.lastLead)
            continue;
        if (bytes.size() - at < form.length)
            return std::nullopt;
        char32_t code = lead & form.bits;
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if (!isContinuation(next))
                return std::nullopt;
            code = code << 6 | (next & 0x3F);
        }
        if (code < form.least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        return Character{form.length, code};
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> utf16LengthOfUtf8(std::string_view bytes) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < bytes.size();) {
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

std::size_t utf8LengthOfUtf16(std::u16string_view text) {
    std::size_t bytes = 0;
    // A surrogate pair takes four bytes, two for each half.
    for (const char16_t unit : text)
        bytes += unit < 0x80 ? 1 : unit < 0x800 || (unit >= 0xD800 && unit <= 0xDFFF) ? 2 : 3;
    return bytes;
}

} // namespace vexlume
