// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace vexlume {

// What the Help and About windows share: their caption, the program's icon, the menu-text colour
// behind everything, and a client area of the given size in twips.
class SecondaryWindow : public QWidget {
    Q_OBJECT

protected:
    SecondaryWindow(const QString &caption, int widthTwips, int heightTwips, QWidget *parent);
};

} // namespace vexlume
