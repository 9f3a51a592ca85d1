// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_box.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vexlume {

PictureBox::PictureBox(const QPixmap &picture, QWidget *parent)
    : QAbstractButton(parent)
    , picture_(picture) {
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

} // namespace vexlume
