// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text typed into the Steps field reads as a step count or as out of range, never a crash;
// spaces, tabs and line feeds put anywhere never change what it reads as.
#include "script/parse_steps.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vexlume;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::u16string text;
    std::u16string spaced;
    for (std::size_t i = 0; i < size; ++i) {
        // The low 7 bits pick the character; the high bit puts a space, tab or line feed before it.
        const auto c = char16_t(data[i] & 0x7F);
        if (data[i] & 0x80)
            spaced += (c % 3 == 0) ? u' ' : (c % 3 == 1) ? u'\t' : u'\n';
        text += c;
        spaced += c;
    }
    if (ParseSteps(text) != ParseSteps(spaced))
        std::abort();
    return 0;
}
