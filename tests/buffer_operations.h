// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The buffer operations that the buffer cases and random sequences are made of, for the shared
// cases, the differential test and the editor's fuzz target: each applied alike to the model and
// to the real editor.
#include "script/script_buffer.h"
#include "script/utf16.h"

#include <string>
#include <string_view>

namespace vexlume {

// The operations by their numbers, and how many there are.
enum BufferOperation : int {
    SetTextOp,
    AppendOp,
    SetSelStartOp,
    SetSelLengthOp,
    SetSelTextOp,
    SelectAllOp,
    ClearOp,
    ClearSelectedOp,
    AppendUtf8InStepsOp,
    kBufferOperations
};

// The UTF-8 of a text, a lone surrogate in it written as U+FFFD.
inline std::string utf8Of(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i]))
            c = 0xFFFD;
        const int length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (length == 1) {
            bytes += char(c);
            continue;
        }
        bytes += char((0xF00 >> length) | (c >> (6 * (length - 1))));
        for (int k = length - 2; k >= 0; --k)
            bytes += char(0x80 | ((c >> (6 * k)) & 0x3F));
    }
    return bytes;
}

// Operation op (below kBufferOperations); position serves the selection, piece the text.
inline void applyOperation(ScriptBuffer &buffer, int op, std::size_t position,
                           std::u16string_view piece) {
    switch (op) {
    case SetTextOp:
        buffer.SetText(piece);
        break;
    case AppendOp:
        buffer.append(piece);
        break;
    case SetSelStartOp:
        buffer.SetSelStart(position);
        break;
    case SetSelLengthOp:
        buffer.SetSelLength(position);
        break;
    case SetSelTextOp:
        buffer.SetSelText(piece);
        break;
    case SelectAllOp:
        buffer.selectAll();
        break;
    case ClearOp:
        buffer.clear();
        break;
    case ClearSelectedOp:
        buffer.clearSelected();
        break;
    case AppendUtf8InStepsOp:
        buffer.appendUtf8InSteps(utf8Of(piece), [](std::size_t, std::size_t) { return true; });
        break;
    }
}

} // namespace vexlume
