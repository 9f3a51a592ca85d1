// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vexlume {

// What the program sets in the toolkit once the application exists, before its first window.
void setUpWindowedApplication();

} // namespace vexlume
