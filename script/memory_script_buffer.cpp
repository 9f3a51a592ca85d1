// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/memory_script_buffer.h"

namespace vexlume {

// substr throws std::out_of_range for a start past the end; a count past the end gives fewer
// units.
std::u16string MemoryScriptBuffer::units(std::size_t start, std::size_t count) const {
    return text_.substr(start, count);
}

// replace likewise stops the count at the end of the text.
void MemoryScriptBuffer::replaceUnits(std::size_t start, std::size_t count, std::u16string_view s) {
    text_.replace(start, count, s);
}

} // namespace vexlume
