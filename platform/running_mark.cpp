// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/running_mark.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vexlume {

void markProgramRunning() {
#ifdef Q_OS_WIN
    // Never closed: the system closes it when the process ends, however it ends. A second
    // window's process opens the same mutex, which lives while either runs.
    static const HANDLE mark = CreateMutexW(nullptr, FALSE, L"VexlumeScriptMaker");
    Q_UNUSED(mark);
#endif
}

} // namespace vexlume
