#pragma once

class ScriptBuffer;

// The Edit menu's commands that act on the script text alone.
void SelectAll(ScriptBuffer &buffer);
void Clear(ScriptBuffer &buffer);
void ClearSelected(ScriptBuffer &buffer);
