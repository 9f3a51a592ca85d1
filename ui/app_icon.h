// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generated/version.h"

#include <QIcon>

namespace vexlume {

// The star-in-a-ring icon every window of the program carries: the installed theme's, or the one
// built into the program where the theme has none.
inline QIcon appIcon() {
    QIcon builtIn(QStringLiteral(":/assets/icon.png"));
    builtIn.addFile(QStringLiteral(":/assets/icon@2x.png"));
    return QIcon::fromTheme(QString::fromLatin1(kApplicationId), builtIn);
}

} // namespace vexlume
