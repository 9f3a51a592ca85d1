// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/timeline.h"

#include "script/name_colours.h"

#include <limits>
#include <optional>

namespace vexlume {

namespace {

constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

std::uint64_t added(std::uint64_t a, std::uint64_t b) {
    return a > kMost - b ? kMost : a + b;
}

// The frames a wait line waits, or nothing for a line that is not one.
std::optional<std::uint64_t> waitFrames(std::u16string_view line) {
    constexpr std::u16string_view kWait = u"wait";
    const std::size_t start = line.find_first_not_of(u" \t");
    if (start == std::u16string_view::npos || line.substr(start, kWait.size()) != kWait)
        return std::nullopt;
    std::size_t at = start + kWait.size();
    if (at < line.size() && line[at] != u' ')
        return std::nullopt;
    while (at < line.size() && line[at] == u' ')
        ++at;
    if (at == line.size() || line[at] < u'0' || line[at] > u'9')
        return 1;
    std::uint64_t frames = 0;
    for (; at < line.size() && line[at] >= u'0' && line[at] <= u'9'; ++at) {
        const std::uint64_t digit = line[at] - u'0';
        frames = frames > (kMost - digit) / 10 ? kMost : frames * 10 + digit;
    }
    return frames;
}

std::size_t codePoints(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        count += !(text[i] >= 0xDC00 && text[i] <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 &&
                   text[i - 1] <= 0xDBFF);
    return count;
}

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

Timeline scriptTimeline(std::u16string_view text) {
    Timeline timeline;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        std::size_t next = end;
        if (end == std::u16string_view::npos)
            end = next = text.size();
        else
            next = end +
                   (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
        const std::u16string_view line = text.substr(start, end - start);
        if (const std::optional<std::size_t> at = nameStart(line)) {
            const std::u16string_view name = line.substr(*at);
            const std::size_t length = codePoints(name);
            timeline.names.push_back({std::u16string(name), 0, length, length - 2 * codes(name)});
        } else if (const std::optional<std::uint64_t> frames = waitFrames(line);
                   frames && !timeline.names.empty()) {
            timeline.names.back().frames = added(timeline.names.back().frames, *frames);
            timeline.frames = added(timeline.frames, *frames);
        }
        start = next;
    }
    return timeline;
}

} // namespace vexlume
