// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/timeline.h"

#include "script/name_colours.h"
#include "script/utf16.h"

#include <limits>
#include <optional>

namespace vexlume {

namespace {

// The cap that every frame count is held at instead of wrapping.
constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

// A sum that would pass kMost gives kMost. For example, kMost - 3 plus 5 is kMost, while 4 plus 5
// is 9.
std::uint64_t added(std::uint64_t a, std::uint64_t b) {
    return a > kMost - b ? kMost : a + b;
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The frames a wait line waits, or nothing for a line that is not one.
std::optional<std::uint64_t> waitFrames(std::u16string_view line) {
    const std::optional<std::u16string_view> command = waitCommand(line);
    if (!command)
        return std::nullopt;
    // A wait line with no number, such as "wait" or "wait  ", waits one frame.
    if (command->empty() || !isDigit(command->back()))
        return 1;
    std::uint64_t frames = 0;
    // The digits are the run at the command's end, after its last non-digit: in "  wait 120" they
    // start at index 7.
    for (std::size_t at = command->find_last_not_of(u"0123456789") + 1; at < command->size();
         ++at) {
        const std::uint64_t digit = (*command)[at] - u'0';
        // A count already above (kMost - digit) / 10 would overflow when multiplied, so it
        // saturates at kMost and stays there for every further digit.
        frames = frames > (kMost - digit) / 10 ? kMost : frames * 10 + digit;
    }
    return frames;
}

std::size_t codePoints(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        count += !(i > 0 && isLowSurrogate(text[i]) && isHighSurrogate(text[i - 1]));
    return count;
}

// Counts "^" followed by a digit, skipping that digit so it cannot start another code: "^1^2" has
// two codes and "^^1" has one.
std::size_t codes(std::u16string_view name) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i)
        if (name[i] == u'^' && name[i + 1] >= u'0' && name[i + 1] <= u'9') {
            ++count;
            ++i;
        }
    return count;
}

} // namespace

std::optional<std::u16string_view> waitCommand(std::u16string_view line) {
    constexpr std::u16string_view kWait = u"wait";
    const std::size_t start = line.find_first_not_of(u" \t");
    if (start == std::u16string_view::npos || line.substr(start, kWait.size()) != kWait)
        return std::nullopt;
    std::size_t at = start + kWait.size();
    // "wait" must be followed by a space or the line's end, so "waiting 5" is not a wait line;
    // after it only spaces, not tabs, are skipped.
    if (at < line.size() && line[at] != u' ')
        return std::nullopt;
    while (at < line.size() && line[at] == u' ')
        ++at;
    while (at < line.size() && isDigit(line[at]))
        ++at;
    // The view keeps the line's indent: "\twait 12 x" gives "\twait 12".
    return line.substr(0, at);
}

Timeline scriptTimeline(std::u16string_view text) {
    Timeline timeline;
    for (std::size_t start = 0; start < text.size();) {
        const auto [end, next] = lineAt(text, start);
        const std::u16string_view line = text.substr(start, end - start);
        if (const std::optional<std::size_t> at = nameStart(line)) {
            const std::u16string_view name = line.substr(*at);
            const std::size_t length = codePoints(name);
            // The shown length drops two code points for each colour code: "^1ab" has length 4 and
            // shown length 2. Frames start at 0 and grow with the waits that follow.
            timeline.names.push_back({std::u16string(name), 0, length, length - 2 * codes(name)});
        } else if (const std::optional<std::uint64_t> frames = waitFrames(line);
                   frames && !timeline.names.empty()) {
            // Reached only once some name exists; waits before the first name are dropped rather
            // than added to the total.
            timeline.names.back().frames = added(timeline.names.back().frames, *frames);
            timeline.frames = added(timeline.frames, *frames);
            ++timeline.waits;
        }
        start = next;
    }
    return timeline;
}

PlayingTime playingTime(std::uint64_t frames, unsigned framesPerSecond) {
    // Whole seconds first, so that no count of frames can overflow; the rest is below a second.
    const std::uint64_t seconds = frames / framesPerSecond;
    const std::uint64_t rest = frames % framesPerSecond;
    // Hundredths of the leftover frames, rounded half up: at 30 frames per second, a rest of 1
    // gives (200 + 30) / 60 = 3, and a rest of 29 gives 97.
    const auto parts =
        unsigned((rest * 200 + framesPerSecond) / (2 * std::uint64_t(framesPerSecond)));
    // parts can reach 100, as at 1000 frames per second with a rest of 999, and the
    // multiply-and-add carries it into the next second; framesPerSecond must be at least 1 for the
    // divisions.
    PlayingTime time{seconds / 60, unsigned(seconds % 60) * 100 + parts};
    if (time.hundredths == 6000) // 59.995 s and on make a whole minute
        time = {time.minutes + 1, 0};
    return time;
}

} // namespace vexlume
