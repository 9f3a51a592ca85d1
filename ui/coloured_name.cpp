// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coloured_name.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace vexlume {

namespace {

// A light ring one pixel wide around each letter: the letter drawn once at each of these offsets.
constexpr qreal kOutlineWidth = 1.0;
constexpr qreal kDiagonal = 0.7071;
constexpr QPointF kRing[] = {{-1, 0},
                             {1, 0},
                             {0, -1},
                             {0, 1},
                             {-kDiagonal, -kDiagonal},
                             {kDiagonal, -kDiagonal},
                             {-kDiagonal, kDiagonal},
                             {kDiagonal, kDiagonal}};

// A few names' worth: the texts of the names shown lately.
constexpr qsizetype kMostShapes = 256;

ColouredName::Shape shaped(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ColouredName::Shape shape{layout.glyphRuns(), line.naturalTextWidth()};
    // From the baseline, so that pieces of any text line up.
    const QPointF baseline(0, line.ascent());
    for (QGlyphRun &run : shape.glyphs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions)
            position -= baseline;
        run.setPositions(positions);
    }
    return shape;
}

ColouredName::Shape shapeOf(const QString &text, const QFont &font, ColouredName::Shapes *shapes) {
    if (!shapes)
        return shaped(text, font);
    if (shapes->font != font || shapes->byText.size() >= kMostShapes)
        *shapes = {font, {}};
    if (const auto found = shapes->byText.constFind(text); found != shapes->byText.cend())
        return *found;
    return *shapes->byText.insert(text, shaped(text, font));
}

} // namespace

ColouredName::ColouredName(const std::vector<ColouredSpan> &spans, const QFont &font,
                           Shapes *shapes) {
    const QFontMetricsF metrics(font);
    const qreal margin = kOutlineWidth;
    const qreal baseline = margin + metrics.ascent();
    qreal x = margin;
    for (const ColouredSpan &span : spans) {
        const QString text = QString::fromStdU16String(span.text);
        Piece piece{shapeOf(text, font, shapes), {x, baseline}, QColor(QRgb(span.rgb))};
        x += piece.shape.advance;
        pieces_.push_back(std::move(piece));
        plain_ += text;
    }
    size_ = QSizeF(x + margin, metrics.height() + 2 * margin);
}

void ColouredName::paint(QPainter &painter, QPointF topLeft) const {
    painter.save();
    // Every ring first, so that no ring cuts into the letter before it.
    painter.setPen(QColor(kLetterOutline));
    for (const Piece &piece : pieces_)
        for (const QPointF offset : kRing)
            for (const QGlyphRun &run : piece.shape.glyphs)
                painter.drawGlyphRun(topLeft + piece.at + offset, run);
    for (const Piece &piece : pieces_) {
        painter.setPen(piece.colour);
        for (const QGlyphRun &run : piece.shape.glyphs)
            painter.drawGlyphRun(topLeft + piece.at, run);
    }
    painter.restore();
}

} // namespace vexlume
