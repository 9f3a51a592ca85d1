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

// What the fields hold when the window opens, and what the command line takes when not told.
inline ScriptOptions defaultOptions() {
    return {u"-=ZOK=-", u"Quillo-", u"10", u"10"};
}

} // namespace vexlume
