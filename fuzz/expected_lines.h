// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What reading a text line by line and ending every line with a line end must give: the text with
// every CR LF and every lone CR made a CR LF, plus one line end where a non-empty text did not end
// with one.
#include "script/line_end.h"

#include <string>
#include <string_view>

namespace vexlume {

inline std::u16string expectedLines(std::u16string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            out += text[i];
            continue;
        }
        out += LINE_END;
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    if (!text.empty() && text.back() != u'\r' && !text.ends_with(u"\r\n"))
        out += LINE_END;
    return out;
}

} // namespace vexlume
