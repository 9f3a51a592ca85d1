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
    // At least one line of the 24-point font plus 24 pixels, so that the name has room above and
    // below it.
    setMinimumHeight(QFontMetrics(large).height() + 24);
}

namespace {

constexpr int kMargin = 8;

} // namespace

// Clearing the text leaves the name as the only thing paintEvent draws once layOut has made it.
void NameView::showName(const NameStart &name) {
    // Play shows the same name step after step in most scripts: it stays as it is drawn.
    if (shown_ == name)
        return;
    shown_ = name;
    text_.clear();
    layOut();
}

// Both the name and its layout go, so paintEvent falls through to the text.
void NameView::showText(const QString &text) {
    shown_.reset();
    name_.reset();
    text_ = text;
    setAccessibleName(text);
    update();
}

void NameView::layOut() {
    if (!shown_)
        return;
    // The name may be as wide as the view less a margin on each side: a 300-pixel view leaves 284.
    name_.emplace(shown_->spans, font(), &shapes_,
                  NameFit{qreal(width() - 2 * kMargin), shown_->cut});
    setAccessibleName(name_->plainText());
    update();
}

void NameView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The fit depends on the width, so each resize lays the name out again.
    layOut();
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
    // With no name, the text is drawn in 11-point white, wrapped inside the margins.
    QFont small = font();
    small.setPointSizeF(11);
    painter.setFont(small);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     Qt::AlignCenter | Qt::TextWordWrap, text_);
}

} // namespace vexlume
