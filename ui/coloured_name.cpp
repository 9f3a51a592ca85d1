// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coloured_name.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vexlume {

namespace {

// Thin, yet wide enough to ring a black letter on the grey.
constexpr qreal kOutlineWidth = 2.0;

} // namespace

ColouredName::ColouredName(const std::vector<ColouredSpan> &spans, const QFont &font) {
    const QFontMetricsF metrics(font);
    const qreal margin = kOutlineWidth / 2;
    qreal x = margin;
    for (const ColouredSpan &span : spans) {
        const QString text = QString::fromStdU16String(span.text);
        Piece piece{QPainterPath(), QColor(QRgb(span.rgb))};
        piece.path.addText(x, margin + metrics.ascent(), font, text);
        x += metrics.horizontalAdvance(text);
        pieces_.push_back(std::move(piece));
        plain_ += text;
    }
    size_ = QSizeF(x + margin, metrics.height() + 2 * margin);
}

void ColouredName::paint(QPainter &painter, QPointF topLeft) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(topLeft);
    // Every outline first, so that no outline cuts into the letter before it.
    const QPen outline(QColor(kLetterOutline), kOutlineWidth, Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin);
    for (const Piece &piece : pieces_)
        painter.strokePath(piece.path, outline);
    for (const Piece &piece : pieces_)
        painter.fillPath(piece.path, piece.colour);
    painter.restore();
}

} // namespace vexlume
