// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/script_files.h"

#include "files/file_dialog.h"
#include "files/prompts.h"
#include "files/text_files.h"
#include "script/line_end.h"
#include "script/script_buffer.h"

#include <string>

namespace vexlume {

namespace {

constexpr std::u16string_view kOpenTitle = u"Open File";
constexpr std::u16string_view kSaveTitle = u"Save";

std::u16string quoted(std::u16string_view path) {
    return std::u16string(u"\u201c").append(path).append(u"\u201d");
}

} // namespace

FileOutcome OpenScriptFile(ScriptBuffer &editor, const FileServices &services) {
    FileDialog &dialog = services.dialog;
    dialog.DialogTitle = kOpenTitle;
    dialog.Filter = u".txt|*.txt|.cfg|*.cfg";
    dialog.FileName.clear();
    if (!dialog.ShowOpen())
        return FileOutcome::Cancelled;

    auto opened = services.files.openInput(dialog.FileName);
    if (const auto *error = std::get_if<FileError>(&opened)) {
        services.prompts.error(kOpenTitle, u"Could not open " + quoted(dialog.FileName) + u": " +
                                               error->reason + u".\n\nThe script was not changed.");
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
        services.prompts.warning(kOpenTitle, u"Some characters of " + quoted(dialog.FileName) +
                                                 u" are not valid text in the system's encoding (" +
                                                 services.files.encodingName() +
                                                 u") and were replaced by \u201c\uFFFD\u201d.");
    return FileOutcome::Done;
}

FileOutcome SaveScriptFile(const ScriptBuffer &editor, const FileServices &services) {
    FileDialog &dialog = services.dialog;
    dialog.DialogTitle = kSaveTitle;
    dialog.Filter = u"*.cfg";
    if (!dialog.ShowSave())
        return FileOutcome::Cancelled;

    const auto failed = [&](const FileError &error) {
        services.prompts.error(kSaveTitle,
                               u"Could not save " + quoted(dialog.FileName) + u": " + error.reason +
                                   u".\n\nThe file on disk was not changed; the script is "
                                   u"still in the editor.");
        return FileOutcome::Failed;
    };
    auto opened = services.files.openOutput(dialog.FileName);
    if (const auto *error = std::get_if<FileError>(&opened))
        return failed(*error);
    TextFileOut &file = *std::get<std::unique_ptr<TextFileOut>>(opened);
    if (const std::optional<FileError> error = file.print(editor.Text()))
        return failed(*error);
    // Asked before anything replaces the file; declining leaves the file on disk as it was.
    if (file.lostCharacters() &&
        !services.prompts.confirm(kSaveTitle, u"Some characters of the script cannot be written in "
                                              u"the system's encoding (" +
                                                  services.files.encodingName() +
                                                  u") and would be lost.\n\nSave anyway?"))
        return FileOutcome::Cancelled;
    if (const std::optional<FileError> error = file.close())
        return failed(*error);
    return FileOutcome::Done;
}

} // namespace vexlume
