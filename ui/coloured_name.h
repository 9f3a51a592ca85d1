// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/name_colours.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainterPath>

#include <vector>

class QPainter;

namespace vexlume {

// The dark grey that names are shown on, so that every colour but black stands out; black, blue
// and purple are read by the light outline of each letter.
inline constexpr QRgb kNameBackground = 0xFF303030;
inline constexpr QRgb kLetterOutline = 0xFFD0D0D0;

// A name laid out in its colours, drawn as the game will colour it.
class ColouredName {
public:
    // A text's shape and the ring around it, laid out from the origin, and how far it reaches.
    struct Outline {
        QPainterPath letters, ring;
        qreal advance = 0;
    };
    // The outlines of texts laid out before in one font: each new outline loads the shape of
    // every glyph and strokes it, far more work than the rest of a change of the name.
    struct Outlines {
        QFont font;
        QHash<QString, Outline> byText;
    };

    ColouredName(const std::vector<ColouredSpan> &spans, const QFont &font,
                 Outlines *outlines = nullptr);

    QSizeF size() const { return size_; }
    QString plainText() const { return plain_; }
    // Draws the name with its top-left corner at `topLeft`.
    void paint(QPainter &painter, QPointF topLeft) const;

private:
    struct Piece {
        Outline outline; // shared with the outlines laid out before
        QPointF at;      // where its origin stands
        QColor colour;
    };
    std::vector<Piece> pieces_;
    QSizeF size_;
    QString plain_;
};

} // namespace vexlume
