// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/colour_names.h"

#include "files/messages.h"
#include "files/prompts.h"

#include <new>

namespace vexlume {

using namespace messages;

namespace {

// The preview shows this many names.
constexpr std::size_t kFirstLines = 3;

void notEnoughMemoryFor(Prompts &prompts) {
    prompts.error(colourNamesTitle(), notEnoughMemory(colourNamesWork()));
}

} // namespace

FileOutcome ColourScriptNames(ScriptBuffer &editor, const ChoosePattern &choose, Prompts &prompts) {
    NamesScope scope;
    NamesToColour names;
    try {
        scope = namesScopeOf(editor);
        names = {firstNameLines(scope.reached(), kFirstLines), nameLineCount(scope.reached()),
                 scope.selection.length > 0};
    } catch (const std::bad_alloc &) {
        notEnoughMemoryFor(prompts);
        return FileOutcome::Failed;
    }
    // A script without name lines is reported here, before the user is asked for a pattern that
    // would colour nothing.
    if (names.count == 0) {
        prompts.warning(colourNamesTitle(), noNameLine());
        return FileOutcome::Failed;
    }
    // An empty answer from the chooser means the user cancelled, so no message is shown.
    const std::optional<PatternOptions> options = choose(names);
    if (!options)
        return FileOutcome::Cancelled;
    ColourOutcome outcome = ColourOutcome::NoNameLine;
    try {
        const BusyWhile busy(prompts);
        // The progress lambda widens the counts to the 64-bit values Prompts takes and hands back
        // its answer, so stopping in the progress comes out as ColourOutcome::Cancelled.
        outcome = ColourNames(editor, scope, *options,
                              [&prompts, title = colourNamesTitle(),
                               what = colourNamesProgress()](std::size_t done, std::size_t total) {
                                  return prompts.progress(title, what, std::int64_t(done),
                                                          std::int64_t(total));
                              });
    } catch (const std::bad_alloc &) {
        notEnoughMemoryFor(prompts);
        return FileOutcome::Failed;
    }
    // The busy scope has ended by here, so any warning is shown without the busy cursor. Both
    // warning cases fall through to Failed.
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

// The fixed options are wrapped in a chooser that ignores the preview, so the memory and
// no-name-line checks still apply.
FileOutcome ColourScriptNames(ScriptBuffer &editor, const PatternOptions &options,
                              Prompts &prompts) {
    return ColourScriptNames(
        editor, [&options](const NamesToColour &) { return options; }, prompts);
}

} // namespace vexlume
