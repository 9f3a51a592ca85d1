// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vexlume {

// Lets --help, --version and the command line's messages reach the console the program was started
// from. On Windows the program is one of the window subsystem, which starts without standard output
// unless it is redirected; elsewhere there is nothing to do.
void reachTheParentConsole();

} // namespace vexlume
