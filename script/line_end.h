// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vexlume {

// Every line the program writes or reads in ends with a carriage return and a line feed, the line
// end the game's console expects in a config file.
inline constexpr std::u16string_view LINE_END = u"\r\n";

} // namespace vexlume
