// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/fit_time.h"

#include "script/name_colours.h"
#include "script/utf16.h"

#include <algorithm>

namespace vexlume {

namespace {

// Seven whole digits and three decimals at most: 9999999.999 seconds is under 10^10 thousandths,
// so even after multiplying by 1000 frames and 2 the result stays far below 2^64.
constexpr std::size_t kMostWholeDigits = 7;
constexpr std::size_t kMostDecimals = 3;

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Prepends each remainder, so the digits come out most significant first; the do-while gives "0"
// for zero.
std::u16string digitsOf(std::uint64_t value) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), char16_t(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    return digits;
}

} // namespace

// Rounds half up to the nearest frame. For example, "1.5" at 25 frames gives 1500 thousandths, and
// (1500·25·2 + 1000) / 2000 = 38, so 37.5 becomes 38. "1.", ".5", signs and four decimals are
// refused.
std::optional<std::uint64_t> framesOfSeconds(std::u16string_view seconds,
                                             unsigned framesPerSecond) {
    if (framesPerSecond < 1 || framesPerSecond > 1000)
        return std::nullopt;
    const std::size_t point = seconds.find(u'.');
    const std::u16string_view whole = seconds.substr(0, point);
    const std::u16string_view decimals =
        point == seconds.npos ? std::u16string_view() : seconds.substr(point + 1);
    const auto digits = [](std::u16string_view text) {
        return std::all_of(text.begin(), text.end(), isDigit);
    };
    if (whole.empty() || whole.size() > kMostWholeDigits || !digits(whole) ||
        (point != seconds.npos && (decimals.empty() || decimals.size() > kMostDecimals)) ||
        !digits(decimals))
        return std::nullopt;
    // In thousandths, which no time of seven digits takes past 64 bits at any rate.
    std::uint64_t thousandths = 0;
    for (const char16_t c : whole)
        thousandths = thousandths * 10 + (c - u'0');
    // Pads the decimals to three, so "2.5" counts as 2500 thousandths.
    for (std::size_t at = 0; at < kMostDecimals; ++at)
        thousandths = thousandths * 10 + (at < decimals.size() ? decimals[at] - u'0' : 0);
    return (thousandths * framesPerSecond * 2 + 1000) / 2000;
}

TimeFit fitToTime(const Timeline &timeline, std::uint64_t askedFrames) {
    TimeFit fit{askedFrames, timeline.frames, std::nullopt, std::nullopt};
    // Integer division: 100 frames over 3 waits gives a wait of 33. Fewer frames than waits leaves
    // no wait rather than a wait of zero.
    if (timeline.waits > 0 && askedFrames / timeline.waits >= 1)
        fit.wait = askedFrames / timeline.waits;
    const bool same =
        !timeline.names.empty() &&
        std::all_of(timeline.names.begin(), timeline.names.end(), [&](const TimedName &name) {
            return name.frames == timeline.names.front().frames;
        });
    // A step count is offered only when every name takes the same nonzero number of frames.
    if (same && timeline.names.front().frames > 0 &&
        askedFrames / timeline.names.front().frames >= 1)
        fit.steps = askedFrames / timeline.names.front().frames;
    return fit;
}

// Builds one replacement that runs from the first wait command after a name line to the end of the
// last one. Commands before any name line stay as they are, and no such command gives nothing.
std::optional<WaitsChange> waitsChange(std::u16string_view script, std::uint64_t wait) {
    const std::u16string number = digitsOf(wait);
    std::optional<WaitsChange> change;
    bool named = false;
    for (std::size_t start = 0; start < script.size();) {
        const auto [end, next] = lineAt(script, start);
        const std::u16string_view line = script.substr(start, end - start);
        if (nameStart(line)) {
            named = true;
        } else if (const std::optional<std::u16string_view> command = waitCommand(line);
                   command && named) {
            if (!change)
                change = WaitsChange{start, start, {}};
            // The script between the previous replaced line and this one is copied unchanged,
            // including that line's end.
            change->text.append(script.substr(change->to, start - change->to));
            std::u16string_view kept = *command;
            // The command's trailing digits are dropped, then the new number goes after a space.
            while (!kept.empty() && isDigit(kept.back()))
                kept.remove_suffix(1);
            change->text.append(kept);
            if (kept.back() != u' ')
                change->text.push_back(u' ');
            change->text.append(number);
            change->text.append(line.substr(command->size()));
            // Ends at the line's end, so the line end itself stays outside the replaced span.
            change->to = end;
        }
        start = next;
    }
    return change;
}

} // namespace vexlume
