// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_dialog.h"
#include "files/prompts.h"
#include "files/text_files.h"

#include <memory>

namespace vexlume {

class ScriptBuffer;

// What the File menu needs: the window's dialog, the file routines and a way to tell the user.
struct FileServices {
    FileDialog &dialog;
    TextFiles &files;
    Prompts &prompts;
};

// The same, owned by a window for its life: the desktop's (platform/desktop_services.h) or a
// test's stand-ins.
struct OwnedFileServices {
    std::unique_ptr<FileDialog> dialog;
    std::unique_ptr<TextFiles> files;
    std::unique_ptr<Prompts> prompts;

    FileServices use() const { return {*dialog, *files, *prompts}; }
};

enum class FileOutcome { Done, Cancelled, Failed };

// File > Open: appends the chosen file's lines to the script, each followed by a line end.
FileOutcome OpenScriptFile(ScriptBuffer &editor, const FileServices &services);
// What File > Open does once a file is chosen: for a file named on the command line or dropped
// on the editor. A failure is told the user as Open tells it.
FileOutcome appendScriptFile(ScriptBuffer &editor, const std::u16string &path,
                             const FileServices &services);
// File > Save As: writes the script and one line end more to the chosen file. The script itself
// is never changed.
FileOutcome SaveScriptFile(const ScriptBuffer &editor, const FileServices &services);

} // namespace vexlume
