// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace vexlume {

// The desktop colours the windows are drawn in, by their classic numbers. Each maps to its value in
// the standard colour scheme, black, rather than to the current theme: the red captions and text
// are chosen to stand on black, and a light theme would make them hard to read.
enum class SystemColour {
    WindowFrame = 6,
    MenuText = 7,
    ButtonText = 18,
};

constexpr QColor colourOf(SystemColour) {
    return QColor(0, 0, 0);
}

// The program's own red, of the captions and the script text.
inline constexpr QColor kRed(0xFF, 0, 0);

} // namespace vexlume
