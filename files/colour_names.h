// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/script_files.h"
#include "script/colour_patterns.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexlume {

class Prompts;

// What the user is shown before choosing a pattern: the first name lines Colour names reaches
// (three at most), how many it reaches, and whether they are those of a selection.
struct NamesToColour {
    std::vector<std::u16string> firstLines;
    std::size_t count = 0;
    bool selection = false;
};
// Asks the user for the pattern and its colours; nothing when the user cancels.
using ChoosePattern = std::function<std::optional<PatternOptions>(const NamesToColour &)>;

// Colour names: reads the script once, lets the user choose the pattern for the names it
// reaches, and colours them as ColourNames does, with the busy cursor and, for long work, a
// progress that can stop it. Why it could not (no name line, a script past what it holds, memory
// run out) is told the user, and the script stays as it was.
FileOutcome ColourScriptNames(ScriptBuffer &editor, const ChoosePattern &choose, Prompts &prompts);
// The same with the pattern already chosen.
FileOutcome ColourScriptNames(ScriptBuffer &editor, const PatternOptions &options,
                              Prompts &prompts);

} // namespace vexlume
