// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/timeline.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexlume {

// The frames a time lasts at a rate (frames per second, 1 to 1000), to the nearest frame, a half
// rounded up. The time is seconds in the digits 0 to 9, at most seven before a point and three
// after it ("4", "4.5", "0.25"); nothing for any other text.
std::optional<std::uint64_t> framesOfSeconds(std::u16string_view seconds, unsigned framesPerSecond);

// How a script stands against a time in frames. It fits when it is over by nothing: the names
// then have all shown before the time is up.
struct TimeFit {
    std::uint64_t asked = 0; // the time, in frames
    std::uint64_t total = 0; // the script's frames
    // The wait that, on every wait line that holds a name, comes nearest to the time without
    // going over it; nothing where even a wait of one frame would.
    std::optional<std::uint64_t> wait;
    // The steps of the script's own wait that come nearest to the time without going over it,
    // where every name waits the same; nothing otherwise or where one step would go over.
    std::optional<std::uint64_t> steps;
    bool fits() const { return total <= asked; }
};
TimeFit fitToTime(const Timeline &timeline, std::uint64_t askedFrames);

// The change that makes every wait line that holds a name wait the given frames: the units from
// `from` to `to` of the script, from the first such line to the end of the last, become `text`.
// Nothing where the script has no such line. The rest of each line stays as it was.
struct WaitsChange {
    std::size_t from = 0;
    std::size_t to = 0;
    std::u16string text;
};
std::optional<WaitsChange> waitsChange(std::u16string_view script, std::uint64_t wait);

} // namespace vexlume
