// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdio>

namespace vexlume {

// Lets --help, --version and the command line's messages reach the console the program was started
// from. On Windows the program is one of the window subsystem, which starts without standard output
// unless it is redirected; elsewhere there is nothing to do.
void reachTheParentConsole();

// Writes the text to the stream when it is a Windows console, as the console's own characters,
// whatever its code page (an OEM one such as 850, where files take the ANSI code page), and says
// whether it did; a file, a pipe, and every stream elsewhere take the locale's encoding instead.
bool writeToConsole(std::FILE *stream, const QString &text);

} // namespace vexlume
