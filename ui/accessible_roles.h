// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vexlume {

// Tells assistive tools what the program's own windows are, which the toolkit would expose as
// plain panes: Help, About and Play as windows, the name preview as a tooltip, a name shown
// large as text. Safe to call again.
void installAccessibleRoles();

} // namespace vexlume
