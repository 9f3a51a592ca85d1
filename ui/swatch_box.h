// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace vexlume {

class PictureBox;
struct ColourSwatch;

// A colour swatch as the windows show it: a solid picture of its colour (of the size given, which
// its box may cut off), named after its control, with the ring that shows focus and mouse, and
// its code and colour name as tooltip and accessible name, and what a press does (`action`) as
// its accessible description.
PictureBox *makeSwatchBox(const ColourSwatch &swatch, QSize picture, const QString &action,
                          QWidget *parent);

} // namespace vexlume
