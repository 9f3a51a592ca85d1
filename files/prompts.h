// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vexlume {

// What the file commands tell the user, and the one question they may ask.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void error(std::u16string_view title, std::u16string_view message) = 0;
    virtual void warning(std::u16string_view title, std::u16string_view message) = 0;
    // Returns true when the user chooses to go on.
    virtual bool confirm(std::u16string_view title, std::u16string_view message) = 0;
};

} // namespace vexlume
