// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/create_command.h"

#include "files/create_script.h"
#include "files/messages.h"
#include "files/text_files.h"
#include "script/fit_time.h"
#include "script/flash_script.h"
#include "script/memory_script_buffer.h"
#include "script/parse_steps.h"
#include "script/script_options.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

namespace vexlume {

using namespace messages;

namespace {

// A line break would start a line of its own, which the game's console runs as a command; the
// window's one-line fields hold none, nor any other control character.
bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Why the options are not what the window's fields could hold, if they are not.
std::optional<std::u16string> refusal(const ScriptOptions &options,
                                      const std::optional<std::u16string> &output) {
    const std::pair<std::u16string_view, const std::u16string *> fields[] = {
        {u"tag", &options.clanTag}, {u"name", &options.name}, {u"wait", &options.wait}};
    for (const auto &[option, value] : fields)
        if (std::any_of(value->begin(), value->end(), isControl))
            return controlCharacter(option);
    // A typo would otherwise write an empty script and report success.
    if (!StartsWithNumber(options.steps))
        return stepsNotANumber(options.steps);
    if (output && output->empty())
        return outputNamesNoFile();
    return std::nullopt;
}

CommandResult createAndWrite(const ScriptOptions &options,
                             const std::optional<PatternOptions> &pattern,
                             const std::optional<std::u16string> &output, TextFiles &files) {
    if (const std::optional<std::u16string> refused = refusal(options, output))
        return {CommandResult::BadArguments, *refused};
    MemoryScriptBuffer editor;
    if (const std::u16string failure = createFailure(AppendFlashScript(editor, options), options);
        !failure.empty())
        return {CommandResult::BadArguments, oneLine(failure)};
    // A script of no step has no name to colour.
    if (pattern && ColourNames(editor, *pattern) == ColourOutcome::ScriptFull)
        return {CommandResult::BadArguments, oneLine(scriptFull())};

    const auto failed = [&](const FileError &error) {
        return CommandResult{CommandResult::WriteFailed,
                             output ? writeFailed(*output, error, files.maxInputBytes())
                                    : standardOutputFailed(reason(error, files.maxInputBytes()))};
    };
    std::unique_ptr<TextFileOut> file;
    if (output) {
        FileResult<std::unique_ptr<TextFileOut>> opened = files.openCommandOutput(*output);
        if (const auto *error = std::get_if<FileError>(&opened))
            return failed(*error);
        file = std::move(std::get<std::unique_ptr<TextFileOut>>(opened));
    } else {
        file = files.openStandardOutput();
    }
    if (const FileStatus error = file->print(editor.Text()))
        return failed(*error);
    // No one to ask, so nothing is written rather than a script with characters lost.
    if (file->lostCharacters())
        return {CommandResult::WriteFailed, cannotEncode(files.encodingName())};
    // Written, but told as a failure: a caller that reads only the status must know.
    if (const FileStatus error = file->close())
        return error->saved() && output
                   ? CommandResult{CommandResult::WriteFailed, writeWarning(*output, *error)}
                   : failed(*error);
    return {};
}

} // namespace

CommandResult createScriptFile(const ScriptOptions &options,
                               const std::optional<PatternOptions> &pattern,
                               const std::optional<std::u16string> &output, TextFiles &files) {
    try {
        return createAndWrite(options, pattern, output, files);
    } catch (const std::bad_alloc &) {
        // Whatever was opened for writing has been discarded on the way out.
        return {CommandResult::WriteFailed, oneLine(notEnoughMemory(createWork()))};
    }
}

std::variant<ScriptOptions, std::u16string> optionsToFit(ScriptOptions options,
                                                         std::u16string_view seconds,
                                                         std::u16string_view framesPerSecond) {
    const bool rateDigits = !framesPerSecond.empty() && framesPerSecond.size() <= 4 &&
                            std::all_of(framesPerSecond.begin(), framesPerSecond.end(),
                                        [](char16_t c) { return c >= u'0' && c <= u'9'; });
    unsigned rate = 0;
    for (const char16_t c : rateDigits ? framesPerSecond : std::u16string_view())
        rate = rate * 10 + unsigned(c - u'0');
    if (rate < 1 || rate > 1000)
        return notAFrameRate(framesPerSecond);
    const std::optional<std::uint64_t> asked = framesOfSeconds(seconds, rate);
    if (!asked)
        return notATime(seconds);
    // The script as it will be written but for its wait: every step has one wait line.
    ScriptOptions probe = options;
    probe.wait = u"1";
    MemoryScriptBuffer editor;
    if (AppendFlashScript(editor, probe) != CreateOutcome::Appended)
        return options;
    const Timeline timeline = scriptTimeline(editor.Text());
    if (timeline.waits == 0)
        return options;
    const TimeFit fit = fitToTime(timeline, *asked);
    if (!fit.wait)
        return timeTooShort(seconds);
    const std::string digits = std::to_string(*fit.wait);
    options.wait.assign(digits.begin(), digits.end());
    return options;
}

} // namespace vexlume
