// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/script_buffer.h"

#include <cstddef>
#include <string>

namespace vexlume {

struct ScriptOptions;

enum class CreateOutcome {
    Appended,        // the script was appended (nothing at all for zero or negative steps)
    StepsOutOfRange, // the steps text reads as a number outside -32768 to 32767
    TooLarge,        // the steps would be more than one Create script appends
    ScriptFull,      // the script would hold more than ScriptBuffer::kMaxUnits
    Cancelled,       // stopped on the way by its progress; the buffer is as it was
};

// The most UTF-16 units one Create script may append, 4,194,304 (8 MiB as UTF-16, 4 MiB of ASCII
// in the editor's UTF-8): 32767 steps of a step of 128 characters, such as a tag and a name of a
// hundred characters together. A larger block would hold the window up for long
// (bench/README.md).
inline constexpr std::size_t kMaxScriptBlockUnits = std::size_t{1} << 22;

// One step of the flashing-name script: a "set name" line and a "wait" line.
std::u16string flashStep(const ScriptOptions &options);

// Create script: appends one step per count of the steps text to the buffer, directly after its
// text. On any outcome but Appended the buffer is unchanged. With a progress, a long script is
// appended in steps that it is told of, and can stop.
CreateOutcome AppendFlashScript(ScriptBuffer &buffer, const ScriptOptions &options,
                                const ScriptBuffer::Progress &goOn = {});

} // namespace vexlume
