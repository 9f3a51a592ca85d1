// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/native_path.h"

#include "platform/qt_strings.h"

#include <QDir>

namespace vexlume {

std::u16string nativePath(std::u16string_view path) {
    return QDir::toNativeSeparators(qtView(path).toString()).toStdU16String();
}

} // namespace vexlume
