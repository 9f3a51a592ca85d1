// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vexlume {

// A file past the size limit (ulimit -f) is a failed write with its reason, as a full disk is,
// not the end of the program. Nothing to do where the system has no such signal.
void ignoreTheFileSizeSignal();

// The window system's options this program prefers where the user names none; called before the
// application object is made.
void chooseWindowSystemDefaults();

} // namespace vexlume
