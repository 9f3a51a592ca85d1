// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ScriptBuffer;

// The Edit menu's commands that act on the script text alone.
void SelectAll(ScriptBuffer &buffer);
void Clear(ScriptBuffer &buffer);
void ClearSelected(ScriptBuffer &buffer);
