// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/script_files.h"

class QWidget;

namespace vexlume {

// The file dialog, text files in the locale's encoding and message boxes, all over the window.
OwnedFileServices desktopFileServices(QWidget *window);

} // namespace vexlume
