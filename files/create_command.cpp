// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/create_command.h"

#include "files/create_script.h"
#include "files/messages.h"
#include "files/text_files.h"
#include "script/flash_script.h"
#include "script/memory_script_buffer.h"
#include "script/script_options.h"

#include <new>

namespace vexlume {

using namespace messages;

namespace {

CommandResult createAndWrite(const ScriptOptions &options,
                             const std::optional<PatternOptions> &pattern,
                             const std::optional<std::u16string> &output, TextFiles &files) {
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

} // namespace vexlume
