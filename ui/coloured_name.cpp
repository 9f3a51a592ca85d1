// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coloured_name.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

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

// A few names' worth: the texts of the names shown lately (each keeps an image of its ring).
constexpr qsizetype kMostShapes = 64;

// Room around a shape's glyphs for its ring and the edge of their antialiasing, in logical pixels.
constexpr int kRingMargin = 2;

ColouredName::Shape shaped(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ColouredName::Shape shape{layout.glyphRuns(), line.naturalTextWidth(),
                              std::make_shared<ColouredName::Ring>()};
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

// A shape's ring drawn once into an image, for the spot within a device pixel where the shape's
// origin stood: put down at such a spot again, the image gives the pixels of the eight rings
// drawn there, but for rounding, at the cost of one image instead of eight glyph runs.
struct ColouredName::Ring {
    QImage image;
    QPoint topLeft;  // of the image, from the device pixel that holds the origin
    QPointF within;  // where in that pixel the origin stood
    qreal ratio = 0; // the device pixel ratio

    void paint(QPainter &painter, QPointF origin, const QList<QGlyphRun> &glyphs);
};

void ColouredName::Ring::paint(QPainter &painter, QPointF origin, const QList<QGlyphRun> &glyphs) {
    const qreal deviceRatio = painter.device()->devicePixelRatioF();
    const QTransform &device = painter.deviceTransform();
    const QPointF at = device.map(origin);
    const QPointF pixel(std::floor(at.x()), std::floor(at.y()));
    if (image.isNull() || deviceRatio != ratio || at - pixel != within) {
        ratio = deviceRatio;
        within = at - pixel;
        QRectF bounds; // of the glyphs' ink, from the origin
        for (const QGlyphRun &run : glyphs) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                bounds |= font.boundingRect(indexes[i]).translated(positions[i]);
        }
        const int margin = int(std::ceil(kRingMargin * ratio));
        const QRect area = QRectF(bounds.topLeft() * ratio + within, bounds.size() * ratio)
                               .toAlignedRect()
                               .adjusted(-margin, -margin, margin, margin);
        topLeft = area.topLeft();
        image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter ring(&image);
        ring.setPen(QColor(kLetterOutline));
        ring.translate((within - QPointF(topLeft)) / ratio);
        for (const QPointF offset : kRing)
            for (const QGlyphRun &run : glyphs)
                ring.drawGlyphRun(offset, run);
    }
    painter.drawImage(device.inverted().map(pixel + QPointF(topLeft)), image);
}

ColouredName::ColouredName(const std::vector<ColouredSpan> &spans, const QFont &font,
                           Shapes *shapes, NameFit fit) {
    // The pieces kept: no more than kMostShown characters, a surrogate pair never split.
    std::vector<std::pair<QString, QColor>> kept;
    std::size_t room = kMostShown;
    bool tooLong = false;
    for (auto span = spans.begin(); span != spans.end() && !tooLong; ++span) {
        std::size_t units = std::min(span->text.size(), room);
        tooLong = units < span->text.size();
        if (tooLong && units > 0 && QChar::isHighSurrogate(span->text[units - 1]))
            --units;
        if (units > 0)
            kept.emplace_back(QString::fromUtf16(span->text.data(), qsizetype(units)),
                              QColor(QRgb(span->rgb)));
        room -= units;
    }
    const bool cut = fit.cut || tooLong;
    const QString ellipsis(QChar(0x2026));
    if (cut) {
        if (kept.empty())
            kept.emplace_back(QString(), QColor(QRgb(kNameWhite)));
        kept.back().first += ellipsis;
    }

    const QFontMetricsF metrics(font);
    const qreal margin = kOutlineWidth;
    const qreal baseline = margin + metrics.ascent();
    const qreal right = fit.width - margin; // where the last letter must end
    qreal x = margin;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        QString text = kept[i].first;
        Piece piece{shapeOf(text, font, shapes), {x, baseline}, kept[i].second};
        const bool tooWide = x + piece.shape.advance > right;
        if (tooWide) {
            // Cut within this piece, which then ends in "…": elidedText keeps the "…" added
            // here whole only when everything before it fits.
            const bool endsCut = cut && i + 1 == kept.size();
            text = metrics.elidedText(endsCut ? text : text + ellipsis, Qt::ElideRight,
                                      std::max<qreal>(right - x, 0));
            if (text.isEmpty())
                text = ellipsis;
            piece.shape = shapeOf(text, font, shapes);
        }
        x += piece.shape.advance;
        pieces_.push_back(std::move(piece));
        plain_ += text;
        if (tooWide)
            break;
    }
    size_ = QSizeF(x + margin, metrics.height() + 2 * margin);
}

void ColouredName::paint(QPainter &painter, QPointF topLeft) const {
    painter.save();
    // Every ring first, so that no ring cuts into the letter before it.
    for (const Piece &piece : pieces_)
        piece.shape.ring->paint(painter, topLeft + piece.at, piece.shape.glyphs);
    for (const Piece &piece : pieces_) {
        painter.setPen(piece.colour);
        for (const QGlyphRun &run : piece.shape.glyphs)
            painter.drawGlyphRun(topLeft + piece.at, run);
    }
    painter.restore();
}

} // namespace vexlume
