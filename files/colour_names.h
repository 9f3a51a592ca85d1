// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/script_files.h"
#include "script/colour_patterns.h"

namespace vexlume {

class Prompts;

// Colour names: colours the name lines of the script by the pattern, as ColourNames does, with
// the busy cursor and, for long work, a progress that can stop it. Why it could not (no name line,
// a script past what it holds, memory run out) is told the user, and the script stays as it was.
FileOutcome ColourScriptNames(ScriptBuffer &editor, const PatternOptions &options,
                              Prompts &prompts);

} // namespace vexlume
