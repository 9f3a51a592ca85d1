// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/swatch_box.h"

#include "platform/picture_box.h"
#include "script/colour_contrast.h"
#include "script/colour_palette.h"

#include <QCoreApplication>

namespace vexlume {

// Makes a box filled with the swatch's colour, with its code and translated colour name as the
// tooltip and the name screen readers read.
PictureBox *makeSwatchBox(const ColourSwatch &swatch, QSize pictureSize, const QString &action,
                          QWidget *parent) {
    QPixmap picture(pictureSize);
    picture.fill(QColor(QRgb(swatch.rgb)));
    auto *box = new PictureBox(picture, parent);
    // The code first, then the colour's name in brackets, in the user's language.
    const QString description = QStringLiteral("%1 (%2)").arg(
        QString::fromStdU16String(std::u16string(swatch.code)),
        QCoreApplication::translate(swatch.colourName.context, swatch.colourName.source));
    box->setObjectName(QString::fromLatin1(swatch.control));
    // The ring's colour comes from the swatch's own colour.
    box->setRingColour(QColor(QRgb(ringColourFor(swatch.rgb))));
    box->setToolTip(description);
    box->setAccessibleName(description);
    box->setAccessibleDescription(action); // else the tooltip, the name once more
    return box;
}

} // namespace vexlume
