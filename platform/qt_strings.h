// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

// The program's UTF-16 text as Qt's, without a copy where a view will do.
namespace vexlume {

inline QStringView qtView(std::u16string_view text) {
    return {text.data(), qsizetype(text.size())};
}

inline QString qtString(std::u16string_view text) {
    return qtView(text).toString();
}

} // namespace vexlume
