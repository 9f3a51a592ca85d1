// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coloured_name.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>

namespace vexlume {

namespace {

// Thin, yet wide enough to ring a black letter on the grey.
constexpr qreal kOutlineWidth = 2.0;

// A few names' worth: the texts of the names shown lately.
constexpr qsizetype kMostOutlines = 256;

ColouredName::Outline laidOut(const QString &text, const QFont &font) {
    ColouredName::Outline outline;
    outline.letters.addText(0, 0, font, text);
    QPainterPathStroker stroker;
    stroker.setWidth(kOutlineWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    outline.ring = stroker.createStroke(outline.letters);
    outline.advance = QFontMetricsF(font).horizontalAdvance(text);
    return outline;
}

ColouredName::Outline outlineOf(const QString &text, const QFont &font,
                                ColouredName::Outlines *outlines) {
    if (!outlines)
        return laidOut(text, font);
    if (outlines->font != font || outlines->byText.size() >= kMostOutlines)
        *outlines = {font, {}};
    if (const auto found = outlines->byText.constFind(text); found != outlines->byText.cend())
        return *found;
    return *outlines->byText.insert(text, laidOut(text, font));
}

} // namespace

ColouredName::ColouredName(const std::vector<ColouredSpan> &spans, const QFont &font,
                           Outlines *outlines) {
    const QFontMetricsF metrics(font);
    const qreal margin = kOutlineWidth / 2;
    const qreal baseline = margin + metrics.ascent();
    qreal x = margin;
    for (const ColouredSpan &span : spans) {
        const QString text = QString::fromStdU16String(span.text);
        Piece piece{outlineOf(text, font, outlines), {x, baseline}, QColor(QRgb(span.rgb))};
        x += piece.outline.advance;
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
    const QTransform origin = painter.transform();
    for (const Piece &piece : pieces_) {
        painter.setTransform(QTransform::fromTranslate(piece.at.x(), piece.at.y()) * origin);
        painter.fillPath(piece.outline.ring, QColor(kLetterOutline));
    }
    for (const Piece &piece : pieces_) {
        painter.setTransform(QTransform::fromTranslate(piece.at.x(), piece.at.y()) * origin);
        painter.fillPath(piece.outline.letters, piece.colour);
    }
    painter.restore();
}

} // namespace vexlume
