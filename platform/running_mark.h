// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vexlume {

// Lets the installer and the uninstaller see that the program runs: on Windows a named mutex,
// "VexlumeScriptMaker", held until the process ends; elsewhere nothing.
void markProgramRunning();

} // namespace vexlume
