// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/line_reader.h"

#include "script/line_end.h"

namespace vexlume {

// The line is the text up to the first carriage return, and a line feed right after it is taken
// with it. "a\r\nb" gives "a", then "b". "a\r" gives "a" and leaves nothing, so no empty last line
// is read.
std::u16string_view LineReader::readLine() {
    const std::size_t end = rest_.find(u'\r');
    const std::u16string_view line = rest_.substr(0, end);
    if (end == std::u16string_view::npos) {
        rest_ = {};
    } else {
        const bool pair = end + 1 < rest_.size() && rest_[end + 1] == u'\n';
        rest_.remove_prefix(end + (pair ? 2 : 1));
    }
    return line;
}

std::u16string linesOf(std::u16string_view text) {
    std::u16string lines;
    // The extra line end covers a last line that had none.
    lines.reserve(text.size() + LINE_END.size());
    for (LineReader reader(text); !reader.atEnd();)
        lines.append(reader.readLine()).append(LINE_END);
    return lines;
}

} // namespace vexlume
