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

// Qt's text as the program's, without a copy; valid while the string lives unchanged.
inline std::u16string_view programView(const QString &text) {
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

} // namespace vexlume
