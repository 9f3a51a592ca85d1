// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace vexlume {

// The star-in-a-ring icon every window of the program carries, built into the program. The
// installed theme holds the same picture for launchers and menus, which find it by the desktop
// entry; looking it up here would cost start-up a search of the theme's folders for nothing.
inline QIcon appIcon() {
    QIcon icon(QStringLiteral(":/assets/icon.png"));
    icon.addFile(QStringLiteral(":/assets/icon@2x.png"));
    return icon;
}

} // namespace vexlume
