// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vexlume {

// The four option fields as typed, untrimmed: each passes into the script unchanged.
struct ScriptOptions {
    std::u16string clanTag;
    std::u16string name;
    std::u16string steps;
    std::u16string wait;
};

} // namespace vexlume
