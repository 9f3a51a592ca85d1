// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vexlume {

// The device a Windows name stands for in any folder, in capitals (NUL, CON, PRN, AUX, COM1 to
// COM9, LPT1 to LPT9, CONIN$, CONOUT$), or an empty string for the name of a file. Windows takes
// such a name as the device whatever its case, its extension ("nul.cfg") and the dots, spaces and
// colon after it.
QString windowsDeviceName(const QString &path);

// A file's name as Windows' file routines take it: with native separators, and one near the old
// limit of 260 characters in the long form ("\\?\C:\...", "\\?\UNC\server\..."), which they
// take at any length whatever the system's policy on long paths.
QString windowsSystemName(const QString &path);

} // namespace vexlume
