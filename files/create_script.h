// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/script_files.h"
#include "script/flash_script.h"

#include <string>

namespace vexlume {

class Prompts;
class ScriptBuffer;
struct ScriptOptions;

// Edit > Create script: appends one step per count of the steps to the script, with the busy
// cursor and, for long work, a progress that can stop it; why it could not is told the user.
FileOutcome CreateScript(ScriptBuffer &editor, const ScriptOptions &options, Prompts &prompts);

// Why Create script appended nothing, as the user reads it; empty when it appended.
std::u16string createFailure(CreateOutcome outcome, const ScriptOptions &options);

} // namespace vexlume
