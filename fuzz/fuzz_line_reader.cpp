// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a text, each followed by a line end, are the text with its line ends made whole
// (expected_lines.h).
#include "files/line_reader.h"
#include "fuzz/expected_lines.h"

#include <cstdint>
#include <cstdlib>

using namespace vexlume;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Two bytes a unit, so that line ends, surrogates and everything else all turn up.
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = char16_t(data[i] | (data[i + 1] << 8));
        text += (unit & 0x8000) ? char16_t(u"\r\n"[unit & 1]) : unit;
    }
    const std::u16string lines = linesOf(text);
    // A text that needs no change is told apart from one that does.
    if (lines != expectedLines(text) || isItsLines(std::u16string_view(text)) != (lines == text))
        std::abort();
    return 0;
}
