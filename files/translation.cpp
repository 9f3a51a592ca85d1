// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/translation.h"

namespace vexlume {

// Each "%" followed by a digit 1 to 9 that has a value is replaced. The filled text is at least as
// long as the template, unless values are shorter than their markers.
std::u16string filledIn(std::u16string_view text,
                        std::initializer_list<std::u16string_view> values) {
    std::u16string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The next unit, or NUL at the end, so a "%" standing last is copied as it is.
        const char16_t digit = at + 1 < text.size() ? text[at + 1] : u'\0';
        if (text[at] == u'%' && digit >= u'1' && digit <= u'9' &&
            std::size_t(digit - u'1') < values.size()) {
            // Digit '1' picks the first value: "%2 of %1" with {"a","b"} gives "b of a". A "%3"
            // with only two values is copied unchanged.
            filled.append(values.begin()[digit - u'1']);
            // Skips the digit so that it is not copied too.
            ++at;
            continue;
        }
        filled.push_back(text[at]);
    }
    return filled;
}

} // namespace vexlume
