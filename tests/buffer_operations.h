// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The buffer operations that random sequences are made of, for the differential test and the
// editor's fuzz target: each applied alike to the model and to the real editor.
#include "script/script_buffer.h"

#include <string_view>

namespace vexlume {

inline constexpr int kBufferOperations = 8;

// Operation op (below kBufferOperations); position serves the selection, piece the text.
inline void applyOperation(ScriptBuffer &buffer, int op, std::size_t position,
                           std::u16string_view piece) {
    switch (op) {
    case 0:
        buffer.SetText(piece);
        break;
    case 1:
        buffer.append(piece);
        break;
    case 2:
        buffer.SetSelStart(position);
        break;
    case 3:
        buffer.SetSelLength(position);
        break;
    case 4:
        buffer.SetSelText(piece);
        break;
    case 5:
        buffer.selectAll();
        break;
    case 6:
        buffer.clear();
        break;
    case 7:
        buffer.clearSelected();
        break;
    }
}

} // namespace vexlume
