// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlume {

// One name of a script as the game shows it in turn: the name line's name, how many frames it
// stays, and its length in characters (code points) as the game receives it and as it is shown.
struct TimedName {
    std::u16string name;
    std::uint64_t frames = 0;
    std::size_t length = 0;
    std::size_t shownLength = 0; // without its colour codes
    friend bool operator==(const TimedName &, const TimedName &) = default;
};

struct Timeline {
    std::vector<TimedName> names;
    std::uint64_t frames = 0; // of all the names
    std::size_t waits = 0;    // the wait lines that hold a name
};

// The flash a script makes: its set name lines in order, each staying for the frames of the wait
// lines between it and the next set name line (the waits after the last hold the last name). A
// wait line is "wait" after any spaces or tabs, then a space or the end of the line; it waits the
// whole decimal number that starts its text after "wait" and any spaces, or one frame where there
// is none. Waits before the first name hold nothing. Counts too large are held at the largest.
Timeline scriptTimeline(std::u16string_view text);

// How long frames last at a rate (frames per second, at least 1), to the nearest hundredth of a
// second, a half rounded up: whole minutes, and the hundredths of a second past them.
struct PlayingTime {
    std::uint64_t minutes = 0;
    unsigned hundredths = 0; // below 6000
    friend bool operator==(const PlayingTime &, const PlayingTime &) = default;
};
PlayingTime playingTime(std::uint64_t frames, unsigned framesPerSecond);

// What of a wait line the wait is read from, as scriptTimeline reads it: the line's start up to
// the end of the number after "wait", or up to the end of the word's spaces where no number
// follows; nothing for a line that is not a wait line. What follows it changes nothing.
std::optional<std::u16string_view> waitCommand(std::u16string_view line);

} // namespace vexlume
