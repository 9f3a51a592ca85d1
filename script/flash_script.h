// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace vexlume {

class ScriptBuffer;
struct ScriptOptions;

enum class CreateOutcome {
    Appended,        // the script was appended (nothing at all for zero or negative steps)
    StepsOutOfRange, // the steps text reads as a number outside -32768 to 32767
    TooLarge,        // the script would be larger than the editor can hold
};

// The most UTF-16 units one Create script may append: far beyond any real script, and small enough
// that building it cannot exhaust memory however long the name typed is.
inline constexpr std::size_t kMaxScriptBlockUnits = std::size_t{1} << 28;

// One step of the flashing-name script: a "set name" line and a "wait" line.
std::u16string flashStep(const ScriptOptions &options);

// Create script: appends one step per count of the steps text to the buffer, directly after its
// text. On any outcome but Appended the buffer is unchanged.
CreateOutcome AppendFlashScript(ScriptBuffer &buffer, const ScriptOptions &options);

} // namespace vexlume
