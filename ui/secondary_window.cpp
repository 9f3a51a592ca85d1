// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/secondary_window.h"

#include "platform/system_colours.h"
#include "platform/twips.h"
#include "ui/app_icon.h"

#include <QShortcut>

namespace vexlume {

SecondaryWindow::SecondaryWindow(const QString &caption, int widthTwips, int heightTwips,
                                 QWidget *parent)
    : QWidget(parent) {
    setWindowTitle(caption);
    setWindowIcon(appIcon());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, colourOf(SystemColour::MenuText));
    setPalette(background);
    resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    // Escape closes it, as it closes a dialog; the window still has no buttons.
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

} // namespace vexlume
