// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/flash_script.h"

#include "script/line_end.h"
#include "script/parse_steps.h"
#include "script/script_buffer.h"
#include "script/script_options.h"

namespace vexlume {

// The tag is written directly before the name with nothing between them, so any space that should
// separate them has to be part of the tag.
std::u16string flashStep(const ScriptOptions &options) {
    std::u16string step;
    step.reserve(16 + options.clanTag.size() + options.name.size() + options.wait.size());
    step.append(u"set name ").append(options.clanTag).append(options.name).append(LINE_END);
    step.append(u"wait ").append(options.wait).append(LINE_END);
    return step;
}

CreateOutcome AppendFlashScript(ScriptBuffer &buffer, const ScriptOptions &options,
                                const ScriptBuffer::Progress &goOn) {
    // ParseSteps gives nothing only outside -32768 to 32767; a zero or negative count adds nothing
    // and still counts as Appended.
    const std::optional<std::int16_t> steps = ParseSteps(options.steps);
    if (!steps)
        return CreateOutcome::StepsOutOfRange;
    if (*steps <= 0)
        return CreateOutcome::Appended;

    const std::u16string step = flashStep(options);
    const auto count = static_cast<std::size_t>(*steps);
    // Dividing keeps step.size() * count from overflowing before it is checked: at 32767 steps,
    // 4194304 / 32767 is 128 in integer division, so a step of 129 units is refused.
    if (step.size() > kMaxScriptBlockUnits / count)
        return CreateOutcome::TooLarge;
    // The whole block is checked against the buffer's room before anything is built, so a refused
    // script leaves the buffer untouched.
    if (buffer.wouldOverflow(step.size() * count))
        return CreateOutcome::ScriptFull;

    // Built whole and appended once: the same text as appending step by step, without copying the
    // growing script once per step.
    std::u16string block;
    block.reserve(step.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        block += step;
    // Without a progress the block goes in at once; with one, appendInSteps may stop, and it then
    // takes out what it had appended, which gives Cancelled.
    if (!goOn) {
        buffer.append(block);
        return CreateOutcome::Appended;
    }
    return buffer.appendInSteps(block, goOn) ? CreateOutcome::Appended : CreateOutcome::Cancelled;
}

} // namespace vexlume
