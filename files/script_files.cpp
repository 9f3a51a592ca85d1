// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/script_files.h"

#include "files/file_dialog.h"
#include "files/line_reader.h"
#include "files/messages.h"
#include "files/prompts.h"
#include "files/text_files.h"
#include "script/line_end.h"
#include "script/script_buffer.h"
#include "script/utf16.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

namespace vexlume {

using namespace messages;

namespace {

// Tells the user how far the command has come, and hears a Cancel.
ScriptBuffer::Progress told(const FileServices &services, std::u16string title,
                            std::u16string what) {
    return [&prompts = services.prompts, title = std::move(title),
            what = std::move(what)](std::size_t done, std::size_t total) {
        return prompts.progress(title, what, std::int64_t(done), std::int64_t(total));
    };
}

// Writes the script and a line end, a piece at a time from the editor's own text (its UTF-8 where
// it keeps that), telling goOn after each piece. Nothing when goOn stopped it; else what write()
// said.
std::optional<FileStatus> writeInSteps(TextFileOut &file, const ScriptBuffer &editor,
                                       const ScriptBuffer::Progress &goOn) {
    std::size_t done = 0;
    FileStatus failure;
    const auto wrote = [&](FileStatus status, std::size_t size, std::size_t total) {
        failure = std::move(status);
        done += size;
        return !failure && (done >= total || goOn(done, total));
    };
    std::optional<bool> whole =
        editor.readUtf8InPieces([&](std::string_view piece, std::size_t total) {
            return wrote(file.writeUtf8(piece), piece.size(), total);
        });
    if (!whole) {
        const std::size_t total = editor.length();
        whole = editor.readInPieces([&](std::u16string_view piece) {
            return wrote(file.write(piece), piece.size(), total);
        });
    }
    if (failure)
        return failure;
    if (!*whole)
        return std::nullopt;
    return file.write(LINE_END);
}

// Appends the file's lines, each with a line end; false when the user cancelled. The file is
// read whole, and the editor takes it as it is when it already is its lines (every saved script
// is).
bool appendLines(ScriptBuffer &editor, TextFileIn file, const ScriptBuffer::Progress &goOn,
                 FileStatus &failure) {
    ScriptText text = file.text();
    std::u16string built;
    if (const auto *decoded = std::get_if<std::u16string_view>(&text);
        decoded && !isItsLines(*decoded)) {
        built = linesOf(*decoded);
        text = built;
        file = {}; // let the decoded text go before the editor takes its copy
    }
    const std::size_t units = unitsOf(text);
    if (editor.wouldOverflow(units)) {
        failure = FileError{FileError::Kind::ScriptFull, {}};
        return true;
    }
    return units == 0 || editor.appendInSteps(text, goOn);
}

} // namespace

FileOutcome OpenScriptFile(ScriptBuffer &editor, const FileServices &services) {
    FileDialog &dialog = services.dialog;
    dialog.DialogTitle = openTitle();
    dialog.Filter = u".txt|*.txt|.cfg|*.cfg";
    dialog.FileName.clear();
    if (!dialog.ShowOpen())
        return FileOutcome::Cancelled;
    return appendScriptFile(editor, dialog.FileName, services);
}

FileOutcome appendScriptFile(ScriptBuffer &editor, const std::u16string &path,
                             const FileServices &services) {
    FileStatus failure;
    try {
        std::optional<BusyWhile> busy(std::in_place, services.prompts);
        FileResult<TextFileIn> opened = services.files.openInput(path);
        if (const auto *error = std::get_if<FileError>(&opened)) {
            failure = *error;
        } else {
            TextFileIn file = std::move(std::get<TextFileIn>(opened));
            // Asked before anything is added: the replaced bytes, saved back, would be gone.
            if (file.lostCharacters()) {
                busy.reset();
                if (!services.prompts.confirmYes(
                        openTitle(), openLosesCharacters(path, services.files.encodingName())))
                    return FileOutcome::Cancelled;
                busy.emplace(services.prompts);
            }
            if (!appendLines(editor, std::move(file), told(services, openTitle(), openProgress()),
                             failure))
                return FileOutcome::Cancelled;
        }
    } catch (const std::bad_alloc &) {
        services.prompts.error(openTitle(), notEnoughMemoryToOpen(path));
        return FileOutcome::Failed;
    }
    if (failure) {
        services.prompts.error(openTitle(),
                               openFailed(path, reason(*failure, services.files.maxInputBytes())));
        return FileOutcome::Failed;
    }
    return FileOutcome::Done;
}

FileOutcome SaveScriptFile(const ScriptBuffer &editor, const FileServices &services) {
    FileDialog &dialog = services.dialog;
    dialog.DialogTitle = saveTitle();
    dialog.Filter = u"*.cfg";
    if (!dialog.ShowSave())
        return FileOutcome::Cancelled;

    const auto failed = [&](const FileError &error) {
        services.prompts.error(saveTitle(),
                               saveFailed(dialog.FileName, error, services.files.maxInputBytes()));
        return FileOutcome::Failed;
    };
    std::unique_ptr<TextFileOut> file;
    FileStatus failure;
    try {
        const BusyWhile busy(services.prompts);
        FileResult<std::unique_ptr<TextFileOut>> opened =
            services.files.openOutput(dialog.FileName);
        if (const auto *error = std::get_if<FileError>(&opened)) {
            failure = *error;
        } else {
            file = std::move(std::get<std::unique_ptr<TextFileOut>>(opened));
            const std::optional<FileStatus> written =
                writeInSteps(*file, editor, told(services, saveTitle(), saveProgress()));
            if (!written)
                return FileOutcome::Cancelled; // the file unwritten, an old one as it was
            failure = *written;
        }
    } catch (const std::bad_alloc &) {
        file.reset(); // the old file as it was, and the memory of the new one free
        services.prompts.error(saveTitle(), notEnoughMemoryToSave(dialog.FileName));
        return FileOutcome::Failed;
    }
    if (failure)
        return failed(*failure);
    // Asked before anything replaces the file; declining leaves the file on disk as it was.
    if (file->lostCharacters() &&
        !services.prompts.confirm(saveTitle(), saveLosesCharacters(services.files.encodingName())))
        return FileOutcome::Cancelled;
    {
        const BusyWhile busy(services.prompts);
        failure = file->close();
    }
    if (failure && failure->saved())
        services.prompts.warning(saveTitle(), saveWarning(dialog.FileName, *failure));
    else if (failure)
        return failed(*failure);
    return FileOutcome::Done;
}

} // namespace vexlume
