// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/script_files.h"

#include "files/file_dialog.h"
#include "files/messages.h"
#include "files/prompts.h"
#include "files/text_files.h"
#include "script/line_end.h"
#include "script/script_buffer.h"

#include <string>

namespace vexlume {

using namespace messages;

FileOutcome OpenScriptFile(ScriptBuffer &editor, const FileServices &services) {
    FileDialog &dialog = services.dialog;
    dialog.DialogTitle = kOpenTitle;
    dialog.Filter = u".txt|*.txt|.cfg|*.cfg";
    dialog.FileName.clear();
    if (!dialog.ShowOpen())
        return FileOutcome::Cancelled;
    return appendScriptFile(editor, dialog.FileName, services);
}

FileOutcome appendScriptFile(ScriptBuffer &editor, const std::u16string &path,
                             const FileServices &services) {
    FileResult<std::unique_ptr<TextFileIn>> opened = services.files.openInput(path);
    if (const auto *error = std::get_if<FileError>(&opened)) {
        services.prompts.error(kOpenTitle,
                               openFailed(path, reason(*error, services.files.maxInputBytes())));
        return FileOutcome::Failed;
    }
    std::unique_ptr<TextFileIn> file = std::move(std::get<std::unique_ptr<TextFileIn>>(opened));

    // Read whole, then appended once: the same text as appending line by line.
    std::u16string lines;
    while (!file->atEnd())
        lines.append(file->readLine()).append(LINE_END);
    const bool lostCharacters = file->lostCharacters();
    file.reset(); // let the decoded file go before the editor takes its copy: a lower peak
    if (!lines.empty())
        editor.append(lines);

    if (lostCharacters)
        services.prompts.warning(kOpenTitle,
                                 openLostCharacters(path, services.files.encodingName()));
    return FileOutcome::Done;
}

FileOutcome SaveScriptFile(const ScriptBuffer &editor, const FileServices &services) {
    FileDialog &dialog = services.dialog;
    dialog.DialogTitle = kSaveTitle;
    dialog.Filter = u"*.cfg";
    if (!dialog.ShowSave())
        return FileOutcome::Cancelled;

    const auto failed = [&](const FileError &error) {
        services.prompts.error(
            kSaveTitle, saveFailed(dialog.FileName, reason(error, services.files.maxInputBytes())));
        return FileOutcome::Failed;
    };
    FileResult<std::unique_ptr<TextFileOut>> opened = services.files.openOutput(dialog.FileName);
    if (const auto *error = std::get_if<FileError>(&opened))
        return failed(*error);
    TextFileOut &file = *std::get<std::unique_ptr<TextFileOut>>(opened);
    if (const FileStatus error = file.print(editor.Text()))
        return failed(*error);
    // Asked before anything replaces the file; declining leaves the file on disk as it was.
    if (file.lostCharacters() &&
        !services.prompts.confirm(kSaveTitle, saveLosesCharacters(services.files.encodingName())))
        return FileOutcome::Cancelled;
    if (const FileStatus error = file.close())
        return failed(*error);
    return FileOutcome::Done;
}

} // namespace vexlume
