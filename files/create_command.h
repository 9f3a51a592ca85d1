// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/colour_patterns.h"
#include "script/script_options.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vexlume {

class TextFiles;

// How the program ends when it makes a script without a window.
struct CommandResult {
    enum Status { Success = 0, WriteFailed = 1, BadArguments = 2 };
    Status status = Success;
    std::u16string message; // why it failed, for standard error
};

// Edit > Create script on an empty editor followed by File > Save As, without a window: the same
// steps rules and limits, the same bytes, the same safe replacement of the file. Without an output
// path the script goes to standard output. With a pattern, every name line is coloured by it
// first, as Colour names colours them. On any failure nothing at all is written.
CommandResult createScriptFile(const ScriptOptions &options,
                               const std::optional<PatternOptions> &pattern,
                               const std::optional<std::u16string> &output, TextFiles &files);

// --fit: the options with the wait that makes their script last the time at the rate, as Play
// times it, without going over; or why no wait of one frame or more can. Options that make no
// script with a wait line come back as they are, for createScriptFile to write or refuse.
std::variant<ScriptOptions, std::u16string> optionsToFit(ScriptOptions options,
                                                         std::u16string_view seconds,
                                                         std::u16string_view framesPerSecond);

} // namespace vexlume
