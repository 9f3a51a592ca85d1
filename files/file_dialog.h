// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vexlume {

// The window's one file dialog. Its settings persist from one use to the next, so Save As
// proposes whatever file was last chosen.
class FileDialog {
public:
    virtual ~FileDialog() = default;

    std::u16string DialogTitle;
    // Labels and patterns in turn, separated by "|": ".txt|*.txt|.cfg|*.cfg".
    std::u16string Filter;
    // In: the name proposed. Out: the full path chosen.
    std::u16string FileName;

    // Each runs the dialog to its end and returns false when the user cancelled it.
    virtual bool ShowOpen() = 0;
    virtual bool ShowSave() = 0;
};

} // namespace vexlume
