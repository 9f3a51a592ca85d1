// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/name_view.h"

#include <QAccessible>
#include <QPainter>

namespace vexlume {

NameView::NameView(QWidget *parent)
    : QWidget(parent) {
    QFont large = font();
    large.setPointSizeF(24);
    setFont(large);
    setMinimumHeight(QFontMetrics(large).height() + 24);
}

void NameView::showName(const std::vector<ColouredSpan> &spans) {
    name_.emplace(spans, font());
    text_.clear();
    setAccessibleName(name_->plainText());
    update();
}

void NameView::showText(const QString &text) {
    name_.reset();
    text_ = text;
    setAccessibleName(text);
    update();
}

void NameView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kNameBackground));
    if (name_) {
        const QSizeF size = name_->size();
        name_->paint(painter,
                     QPointF((width() - size.width()) / 2, (height() - size.height()) / 2));
        return;
    }
    QFont small = font();
    small.setPointSizeF(11);
    painter.setFont(small);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text_);
}

} // namespace vexlume
