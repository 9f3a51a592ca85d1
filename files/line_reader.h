// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vexlume {

// Reads a text one line at a time: a carriage return, or a carriage return and line feed, ends a
// line and is not returned; a lone line feed is an ordinary character; a last line without a line
// end is returned too.
class LineReader {
public:
    explicit LineReader(std::u16string_view text)
        : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }
    // The next line; valid as long as the text it reads.
    std::u16string_view readLine();

private:
    std::u16string_view rest_;
};

} // namespace vexlume
