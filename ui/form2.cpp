// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form2.h"

#include "generated/version.h"
#include "platform/system_colours.h"
#include "platform/twips.h"

#include <QLabel>

namespace vexlume {

namespace {

// Pure blue, used only for the version line.
constexpr QColor kBlue(0, 0, 0xFF);

// The classic dialog face, or the nearest face of the same metrics where it is missing.
QFont sansSerif(qreal pointSize, bool bold = false) {
    QFont font;
    // The families are tried in the order listed; the size is fractional because 8.25 and 13.5
    // points are used.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

// The base is given a title with one leading space and a size of 4440 by 2745 twips.
Form2::Form2(QWidget *parent)
    : SecondaryWindow(QStringLiteral(" ") + tr("About"), 4440, 2745, parent) {
    setFont(sansSerif(8.25)); // the window's default font, which the small labels use

    // Gives one label its object name, twips rectangle, text, optional font, text colour and
    // background colour.
    struct Caption {
        const char *name;
        QRect geometry;
        QString text;
        // When this is empty, the label keeps the window's 8.25-point default.
        std::optional<QFont> font;
        QColor colour;
        QColor paper;
    };
    const QColor buttonText = colourOf(SystemColour::ButtonText);
    const Caption captions[] = {
        // The spaces make the label wrap "Script Maker" onto a second line.
        {"Label1", twipsRect(120, 240, 4335, 855),
         tr("Vexlume Flashing Name                    Script Maker",
            "spaces wrap the rest onto a second line"),
         sansSerif(13.5, true), kRed, buttonText},
        {"Label2", twipsRect(1440, 1080, 1455, 375),
         tr("Version %1").arg(QString::fromLatin1(kVersion)), sansSerif(12, true), kBlue,
         buttonText},
        {"Label3",
         twipsRect(1200, 1560, 2055, 255),
         tr("Created By: %1").arg(QStringLiteral("Vexlume Team")),
         {},
         kRed,
         QColor(0, 0, 0)},
        {"Label4",
         twipsRect(1200, 1800, 2175, 255),
         tr("Email: %1").arg(QStringLiteral("vx@example.com")),
         {},
         kRed,
         buttonText},
        {"Label5",
         twipsRect(1200, 2040, 2055, 255),
         QStringLiteral("AIM: ExampleHandle"),
         {},
         kRed,
         buttonText},
        {"Label6",
         twipsRect(1200, 2280, 2055, 255),
         QStringLiteral("MSN: vx@example.org"),
         {},
         kRed,
         buttonText},
    };
    // Each label wraps from its top left and fills its own background, so the paper colour shows
    // behind the text.
    for (const Caption &caption : captions) {
        auto *label = new QLabel(caption.text, this);
        label->setObjectName(QString::fromLatin1(caption.name));
        label->setAccessibleName(caption.text.simplified()); // not the spaces that wrap it
        label->setGeometry(caption.geometry);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (caption.font)
            label->setFont(*caption.font);
        label->setAutoFillBackground(true);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, caption.colour);
        colours.setColor(QPalette::Window, caption.paper);
        label->setPalette(colours);
    }
}

} // namespace vexlume
