// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/secondary_window.h"

namespace vexlume {

// The About window: title, version and the makers' credit and contact lines.
class Form2 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);
};

} // namespace vexlume
