// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include "ui/app_style.h"

#include <QApplication>

namespace vexlume {

void setUpWindowedApplication() {
    // The style Qt chose (the platform's, or the one named by -style), drawn by the program's.
    QApplication::setStyle(new AppStyle(QApplication::style()->name()));
}

} // namespace vexlume
