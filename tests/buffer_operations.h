// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The buffer operations that the buffer cases and random sequences are made of, for the shared
// cases, the differential test and the editor's fuzz target: each applied alike to the model and
// to the real editor.
#include "script/script_buffer.h"
#include "script/utf8.h"

#include <QString>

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
    case AppendUtf8InStepsOp: {
        // Valid UTF-8 whatever the piece holds: Qt writes a lone surrogate as "?".
        const QByteArray utf8 = QStringView(piece.data(), qsizetype(piece.size())).toUtf8();
        const std::string_view bytes(utf8.constData(), std::size_t(utf8.size()));
        buffer.appendInSteps(Utf8Text{bytes, *utf16LengthOfUtf8(bytes)},
                             [](std::size_t, std::size_t) { return true; });
        break;
    }
    }
}

} // namespace vexlume
