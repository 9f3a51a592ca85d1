// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/create_script.h"

#include "files/messages.h"
#include "files/prompts.h"
#include "script/script_options.h"

#include <new>

namespace vexlume {

using namespace messages;

// AppendFlashScript does the work, and each progress call goes to prompts.progress with the counts
// widened to int64 and its answer handed back. Running out of memory shows an error and fails. A
// cancel ends without a message. Any other outcome is judged by createFailure's text, which is
// shown as a warning when it is not empty.
FileOutcome CreateScript(ScriptBuffer &editor, const ScriptOptions &options, Prompts &prompts) {
    CreateOutcome outcome;
    try {
        // The busy state ends with the try block, also when bad_alloc leaves it, so it is over
        // before any prompt below appears.
        const BusyWhile busy(prompts);
        // The title and progress text are translated once and held by the lambda, not on each
        // call.
        outcome = AppendFlashScript(editor, options,
                                    [&prompts, title = createTitle(),
                                     what = createProgress()](std::size_t done, std::size_t total) {
                                        return prompts.progress(title, what, std::int64_t(done),
                                                                std::int64_t(total));
                                    });
    } catch (const std::bad_alloc &) {
        prompts.error(createTitle(), notEnoughMemory(createWork()));
        return FileOutcome::Failed;
    }
    if (outcome == CreateOutcome::Cancelled)
        return FileOutcome::Cancelled;
    const std::u16string failure = createFailure(outcome, options);
    if (failure.empty())
        return FileOutcome::Done;
    prompts.warning(createTitle(), failure);
    return FileOutcome::Failed;
}

std::u16string createFailure(CreateOutcome outcome, const ScriptOptions &options) {
    switch (outcome) {
    case CreateOutcome::Appended:
    case CreateOutcome::Cancelled:
        break;
    case CreateOutcome::StepsOutOfRange:
        return stepsOutOfRange(options.steps);
    case CreateOutcome::TooLarge:
        return scriptTooLarge();
    case CreateOutcome::ScriptFull:
        return scriptFull();
    }
    // Appended and Cancelled both give the empty text; CreateScript returns on Cancelled before it
    // asks.
    return {};
}

} // namespace vexlume
