// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <cstdio>

#include <windows.h>
#endif

namespace vexlume {

void reachTheParentConsole() {
#ifdef Q_OS_WIN
    const auto unset = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    // Output already redirected to a file or a pipe stays there.
    const bool output = unset(STD_OUTPUT_HANDLE);
    const bool errors = unset(STD_ERROR_HANDLE);
    if (!(output || errors) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (output)
        std::freopen("CONOUT$", "w", stdout);
    if (errors)
        std::freopen("CONOUT$", "w", stderr);
#endif
}

} // namespace vexlume
