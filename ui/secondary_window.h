// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/system_colours.h"
#include "ui/app_icon.h"

#include <QWidget>

namespace vexlume {

// What the Help and About windows share: caption, the program's icon, the menu-text colour behind
// everything, and a client area of the given size.
inline void setUpSecondaryWindow(QWidget &window, const QString &caption, QSize client) {
    window.setWindowTitle(caption);
    window.setWindowIcon(appIcon());
    window.setAutoFillBackground(true);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, colourOf(SystemColour::MenuText));
    window.setPalette(background);
    window.resize(client);
}

} // namespace vexlume
