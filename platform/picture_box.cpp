// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vexlume {

// Takes its own copy of the pixmap, which it draws and from which sizeHint() takes its size.
PictureBox::PictureBox(const QPixmap &picture, QWidget *parent)
    : QAbstractButton(parent)
    , picture_(picture) {
    // Tab focus only: a click does not give the box the focus, so the focus frame or two-pixel
    // ring appears only after moving to it with the keyboard.
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::setRingColour(const QColor &colour) {
    ring_ = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (!ring_.isValid()) {
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
        }
        return;
    }
    // The focus outranks the mouse: a focused box under the mouse still gets the two-pixel ring.
    const int width = hasFocus() ? 2 : underMouse() ? 1 : 0;
    if (width == 0)
        return;
    const QRect box = rect();
    painter.fillRect(box.x(), box.y(), box.width(), width, ring_);
    // QRect::bottom() is y + height - 1, hence the + 1: with a height of 40 and a width of 2,
    // bottom() is 39 and the strip covers rows 38 and 39.
    painter.fillRect(box.x(), box.bottom() - width + 1, box.width(), width, ring_);
    painter.fillRect(box.x(), box.y(), width, box.height(), ring_);
    painter.fillRect(box.right() - width + 1, box.y(), width, box.height(), ring_);
}

void PictureBox::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a bare Enter, with the keypad flag ignored so that the keypad's Enter counts too, and
    // not its auto-repeat, so holding Enter clicks once; Space and every other key go to
    // QAbstractButton.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureBox::enterEvent(QEnterEvent *event) {
    // Repaints so that the one-pixel ring follows the mouse in and out.
    update();
    QAbstractButton::enterEvent(event);
}

void PictureBox::leaveEvent(QEvent *event) {
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace vexlume
