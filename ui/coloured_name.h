// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/name_colours.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>

#include <limits>
#include <memory>
#include <vector>

class QPainter;

namespace vexlume {

// The dark grey that names are shown on, so that every colour but black stands out; black, blue
// and purple are read by the light outline of each letter.
inline constexpr QRgb kNameBackground = 0xFF303030;
inline constexpr QRgb kLetterOutline = 0xFFD0D0D0;

// What is drawn of a name: a name of more than ColouredName::kMostShown characters, one wider
// than `width`, or the start of a longer one (`cut`) is cut short and ends in "…".
struct NameFit {
    qreal width = std::numeric_limits<qreal>::infinity();
    bool cut = false;
};

// A name laid out in its colours, drawn as the game will colour it.
class ColouredName {
public:
    // The most characters of a name that are laid out: more than a screen's width of them at any
    // size a name is drawn in, and few enough that a name of megabytes costs what a short one does.
    static constexpr std::size_t kMostShown = 300;

    struct Ring;
    // A text shaped into glyphs, from the origin on its baseline, and how far it reaches.
    struct Shape {
        QList<QGlyphRun> glyphs;
        qreal advance = 0;
        // The light ring around its letters, drawn once and shared by the copies of the shape.
        std::shared_ptr<Ring> ring;
    };
    // The texts shaped before in one font, so that a name that changes by a code reshapes only
    // the pieces that changed.
    struct Shapes {
        QFont font;
        QHash<QString, Shape> byText;
    };

    ColouredName(const std::vector<ColouredSpan> &spans, const QFont &font,
                 Shapes *shapes = nullptr, NameFit fit = {});

    QSizeF size() const { return size_; }
    QString plainText() const { return plain_; }
    // Draws the name with its top-left corner at `topLeft`.
    void paint(QPainter &painter, QPointF topLeft) const;

private:
    struct Piece {
        Shape shape;
        QPointF at; // where its origin stands
        QColor colour;
    };
    std::vector<Piece> pieces_;
    QSizeF size_;
    QString plain_;
};

} // namespace vexlume
