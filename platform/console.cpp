// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace vexlume {

void reachTheParentConsole() {
#ifdef Q_OS_WIN
    // A handle counts as unset when it is null or invalid.
    const auto unset = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    // Output already redirected to a file or a pipe stays there.
    const bool output = unset(STD_OUTPUT_HANDLE);
    const bool errors = unset(STD_ERROR_HANDLE);
    // Nothing changes when both streams already have handles, or when there is no parent console
    // to attach to.
    if (!(output || errors) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // Only a stream that had no handle is reopened on the console.
    if (output)
        std::freopen("CONOUT$", "w", stdout);
    if (errors)
        std::freopen("CONOUT$", "w", stderr);
#endif
}

bool writeToConsole(std::FILE *stream, const QString &text) {
#ifdef Q_OS_WIN
    const auto console = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    // A handle with no console mode is a file or pipe. False tells the caller to write the text in
    // the locale's encoding.
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
        return false;
    std::fflush(stream); // what went before stays before
    DWORD written = 0;
    // The length is counted in UTF-16 units, as text.size() gives it.
    return WriteConsoleW(console, text.utf16(), DWORD(text.size()), &written, nullptr) != FALSE;
#else
    Q_UNUSED(stream);
    Q_UNUSED(text);
    return false;
#endif
}

} // namespace vexlume
