// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// How the user's system writes a file's name, implemented by the platform
// (platform/native_path_qt.cpp): the program keeps "/" between folders everywhere, and Windows
// shows "\" instead.
namespace vexlume {

std::u16string nativePath(std::u16string_view path);

} // namespace vexlume
