// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/edit_commands.h"

#include "script/script_buffer.h"

// Takes the focus first, then selects from 0 over Length() units: the whole text.
void SelectAll(ScriptBuffer &buffer) {
    buffer.SetFocus();
    buffer.Select(0, buffer.Length());
}

// Empties the whole script.
void Clear(ScriptBuffer &buffer) {
    buffer.SetText({});
}

// An empty replacement removes only the selection.
void ClearSelected(ScriptBuffer &buffer) {
    buffer.SetSelText({});
}
