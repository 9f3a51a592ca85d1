// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/colour_names.h"

#include "files/messages.h"
#include "files/prompts.h"

#include <new>

namespace vexlume {

using namespace messages;

FileOutcome ColourScriptNames(ScriptBuffer &editor, const PatternOptions &options,
                              Prompts &prompts) {
    ColourOutcome outcome = ColourOutcome::NoNameLine;
    try {
        const BusyWhile busy(prompts);
        outcome = ColourNames(editor, options,
                              [&prompts, title = colourNamesTitle(),
                               what = colourNamesProgress()](std::size_t done, std::size_t total) {
                                  return prompts.progress(title, what, std::int64_t(done),
                                                          std::int64_t(total));
                              });
    } catch (const std::bad_alloc &) {
        prompts.error(colourNamesTitle(), notEnoughMemory(colourNamesWork()));
        return FileOutcome::Failed;
    }
    switch (outcome) {
    case ColourOutcome::Coloured:
        return FileOutcome::Done;
    case ColourOutcome::Cancelled:
        return FileOutcome::Cancelled;
    case ColourOutcome::NoNameLine:
        prompts.warning(colourNamesTitle(), noNameLine());
        break;
    case ColourOutcome::ScriptFull:
        prompts.warning(colourNamesTitle(), scriptFull());
        break;
    }
    return FileOutcome::Failed;
}

} // namespace vexlume
