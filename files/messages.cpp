// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/messages.h"

#include "files/native_path.h"
#include "files/translation.h"
#include "script/flash_script.h"
#include "script/script_buffer.h"
#include "script/timeline.h"

#include <algorithm>
#include <utility>

namespace vexlume::messages {

namespace {

// A reason as the end of a sentence. The system's own may end in a period already (Windows: "Access
// is denied."), and the sentence takes no second one.
std::u16string sentenceEnd(std::u16string_view reason) {
    // The reason is copied whole and gets a period only when it lacks one: "Access is denied."
    // stays as it is, and "No such file" becomes "No such file.". An empty reason becomes a lone
    // ".".
    std::u16string text(reason);
    if (!text.ends_with(u'.'))
        text += u'.';
    return text;
}

// A count as the player's language writes it.
std::u16string number(std::uint64_t value) {
    // No grouping flag is passed to localNumber, unlike groupedNumber below, which passes true. It
    // serves the values filled into the texts: characters shown, steps, minutes and the megabyte
    // limit.
    return localNumber(value);
}

// Hundredths of a second as seconds with two decimals: "1.67", "1,67" in German.
std::u16string seconds(unsigned hundredths) {
    return localDecimal(hundredths);
}

// The two parts of a reason that names a file or folder: the name, and the system's own reason
// after a newline.
std::pair<std::u16string, std::u16string> namedReason(const std::u16string &reason) {
    // find gives npos when there is no newline, and substr(0, npos) then keeps the whole text as
    // the name, with an empty reason. For "a\nb\nc" the cut is at the first newline, giving "a"
    // and "b\nc".
    const std::size_t cut = reason.find(u'\n');
    return {reason.substr(0, cut), cut == std::u16string::npos ? u"" : reason.substr(cut + 1)};
}

// 4194304 as "4,194,304", "4.194.304" in German.
std::u16string groupedNumber(std::size_t value) {
    return localNumber(value, true);
}

// At most 40 characters of a text typed by the user, so that a pasted page cannot fill the
// screen; a surrogate pair is never cut in half.
std::u16string elided(std::u16string_view text) {
    // The limit counts UTF-16 units, not characters as a reader counts them. A text of exactly 40
    // units comes back unchanged; a longer one is cut and ends in an ellipsis, so the result is at
    // most 41 units.
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown)
        return std::u16string(text);
    std::size_t cut = kShown;
    // A low surrogate at index 40 means its pair began at index 39. Moving the cut back to 39
    // leaves the whole pair out rather than its high half in: 39 plain units and then a pair give
    // those 39 units and "…".
    if (text[cut] >= 0xDC00 && text[cut] <= 0xDFFF)
        --cut;
    return std::u16string(text.substr(0, cut)).append(u"\u2026");
}

} // namespace

// Each title heads the prompts of one command, as createTitle heads the progress, error and
// warning of CreateScript.
std::u16string openTitle() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Open File"));
}
std::u16string saveTitle() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Save"));
}
std::u16string createTitle() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Create script"));
}
std::u16string colourNamesTitle() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Colour names"));
}
std::u16string pasteTitle() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Paste"));
}
std::u16string dropTitle() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Drop"));
}
std::u16string playTitle() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Play script"));
}
// The Work texts are verb phrases with no capital or period. They fill the %1 of notEnoughMemory,
// "There is not enough memory to %1.", as createWork does in CreateScript.
std::u16string pasteWork() {
    return translated(VEXLUME_TEXT("vexlume::messages", "paste the text"));
}
std::u16string dropWork() {
    return translated(VEXLUME_TEXT("vexlume::messages", "add the dropped text"));
}
std::u16string createWork() {
    return translated(VEXLUME_TEXT("vexlume::messages", "create the script"));
}
std::u16string colourNamesWork() {
    return translated(VEXLUME_TEXT("vexlume::messages", "colour the names"));
}
std::u16string playWork() {
    return translated(VEXLUME_TEXT("vexlume::messages", "play the script"));
}

std::u16string noNameLine() {
    return translated(VEXLUME_TEXT("vexlume::messages",
                                   "There is no “set name” line to colour here.\n\nSelect the "
                                   "lines to colour, or select nothing to colour every name of "
                                   "the script."));
}

std::u16string closeTitle() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Close"));
}
std::u16string unsavedScript() {
    return translated(VEXLUME_TEXT(
        "vexlume::messages",
        "The script has changes that were not saved.\n\nSave them before the window closes?"));
}

// The Progress texts end in an ellipsis and describe work under way. createProgress is the one
// CreateScript passes with createTitle to each progress call.
std::u16string openProgress() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Adding the file to the script…"));
}
std::u16string saveProgress() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Writing the script…"));
}
std::u16string createProgress() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Creating the script…"));
}
std::u16string colourNamesProgress() {
    return translated(VEXLUME_TEXT("vexlume::messages", "Colouring the names…"));
}

std::u16string codeInsideCommand() {
    return translated(VEXLUME_TEXT("vexlume::messages",
                                   "This code is inside “set name”: the game will not set this "
                                   "name. Ctrl+Z takes it back."));
}
std::u16string codeInsideWait() {
    return translated(VEXLUME_TEXT("vexlume::messages",
                                   "This code is inside “wait”: the game will not wait as this "
                                   "line says. Ctrl+Z takes it back."));
}

// length picks between the plural text and the singular one passed after it, and fills %n; shown
// only fills %1. For a length of 1 and 1 shown the result reads "1 character (1 shown)", the form
// being chosen by length alone.
std::u16string playedLength(std::size_t length, std::size_t shown) {
    return filledIn(translated(VEXLUME_TEXT_N("vexlume::messages", "%n characters (%1 shown)"),
                               length, "%n character (%1 shown)"),
                    {number(std::uint64_t(shown))});
}

// Each count makes its own phrase and so gets its own singular or plural form: one name and 250
// frames read "1 name, 250 frames". framesPerSecond is widened to a count for its phrase and
// converted to unsigned for playingTime.
std::u16string playedTotal(std::size_t names, std::uint64_t frames, int framesPerSecond) {
    const std::u16string namesText =
        translated(VEXLUME_TEXT_N("vexlume::messages", "%n names"), names, "%n name");
    const std::u16string framesText =
        translated(VEXLUME_TEXT_N("vexlume::messages", "%n frames"), frames, "%n frame");
    const std::u16string rateText =
        translated(VEXLUME_TEXT_N("vexlume::messages", "%n frames per second"),
                   std::uint64_t(framesPerSecond), "%n frame per second");
    const PlayingTime time = playingTime(frames, unsigned(framesPerSecond));
    // When minutes is 0 the sentence leaves the minute part out entirely rather than showing "0
    // min".
    if (time.minutes == 0)
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages", "%1, %2: %3 s at %4")),
                        {namesText, framesText, seconds(time.hundredths), rateText});
    // A minute or more as a player reads it: "91 min 2.67 s".
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages", "%1, %2: %3 min %4 s at %5")),
                    {namesText, framesText, number(std::uint64_t(time.minutes)),
                     seconds(time.hundredths), rateText});
}

namespace {

// The colours of a list as their codes: "^1 ^2 ^3".
std::u16string codes(std::u16string_view digits) {
    // Each digit gets a caret, and a space goes before every one but the first, since text is
    // empty only then. "123" gives "^1 ^2 ^3", one digit gives "^1", and no digits give an empty
    // text.
    std::u16string text;
    for (const char16_t digit : digits)
        text.append(text.empty() ? u"^" : u" ^").push_back(digit);
    return text;
}

// What a whole pass of Wave takes against the steps there are, as one sentence.
std::u16string wavePass(std::size_t colours, std::size_t steps, bool selection) {
    // short_ is true when there are fewer steps than colours, as with 7 colours and 5 steps, and
    // its texts add that no letter shows every colour. selection decides whether the steps are
    // called the selection's or the script's, which makes four texts in all.
    const bool short_ = steps < colours;
    const Translatable text =
        selection ? (short_ ? VEXLUME_TEXT_N("vexlume::messages",
                                             "A whole pass, every letter in every colour, takes "
                                             "%n steps; the selection has %1, so no letter shows "
                                             "every colour.")
                            : VEXLUME_TEXT_N("vexlume::messages",
                                             "A whole pass, every letter in every colour, takes "
                                             "%n steps; the selection has %1."))
                  : (short_ ? VEXLUME_TEXT_N("vexlume::messages",
                                             "A whole pass, every letter in every colour, takes "
                                             "%n steps; the script has %1, so no letter shows "
                                             "every colour.")
                            : VEXLUME_TEXT_N("vexlume::messages",
                                             "A whole pass, every letter in every colour, takes "
                                             "%n steps; the script has %1."));
    // These are the singular forms of the same four texts, chosen the same way, for a colour count
    // of one.
    const char *one =
        selection ? (short_ ? "A whole pass, every letter in every colour, takes %n step; the "
                              "selection has %1, so no letter shows every colour."
                            : "A whole pass, every letter in every colour, takes %n step; the "
                              "selection has %1.")
                  : (short_ ? "A whole pass, every letter in every colour, takes %n step; the "
                              "script has %1, so no letter shows every colour."
                            : "A whole pass, every letter in every colour, takes %n step; the "
                              "script has %1.");
    // The colour count picks the form and fills %n, since a whole pass takes one step per colour;
    // steps goes into %1. With 3 colours, 5 steps and no selection the sentence ends "takes 3
    // steps; the script has 5."
    return filledIn(translated(text, colours, one), {number(std::uint64_t(steps))});
}

// What a whole pass of Sweep takes against the steps there are, as one sentence.
std::u16string sweepPass(std::size_t letters, std::size_t steps, bool selection) {
    // A whole pass takes one step per letter, so both %n take the letter count. When there are at
    // least that many steps, every letter is reached and a plain sentence is enough. With fewer
    // steps, a second part says how many letters stay unlit.
    if (steps >= letters) {
        const Translatable text =
            selection ? VEXLUME_TEXT_N("vexlume::messages",
                                       "A whole pass over the %n letters of the first name takes "
                                       "%n steps; the selection has %1.")
                      : VEXLUME_TEXT_N("vexlume::messages",
                                       "A whole pass over the %n letters of the first name takes "
                                       "%n steps; the script has %1.");
        const char *one = selection ? "A whole pass over the %n letter of the first name takes "
                                      "%n step; the selection has %1."
                                    : "A whole pass over the %n letter of the first name takes "
                                      "%n step; the script has %1.";
        return filledIn(translated(text, letters, one), {number(std::uint64_t(steps))});
    }
    const Translatable text =
        selection ? VEXLUME_TEXT_N("vexlume::messages",
                                   "A whole pass over the %n letters of the first name takes %n "
                                   "steps; the selection has %1, so %2.")
                  : VEXLUME_TEXT_N("vexlume::messages",
                                   "A whole pass over the %n letters of the first name takes %n "
                                   "steps; the script has %1, so %2.");
    const char *one = selection ? "A whole pass over the %n letter of the first name takes %n "
                                  "step; the selection has %1, so %2."
                                : "A whole pass over the %n letter of the first name takes %n "
                                  "step; the script has %1, so %2.";
    // Here steps is below letters, so the difference is at least 1. Eight letters and 5 steps give
    // "3 letters are never lit", which fills %2.
    const std::u16string unlit =
        translated(VEXLUME_TEXT_N("vexlume::messages", "%n letters are never lit"), letters - steps,
                   "%n letter is never lit");
    return filledIn(translated(text, letters, one), {number(std::uint64_t(steps)), unlit});
}

} // namespace

// c is the list of colour digits. Only Sweep uses letters, and only Wave and Sweep use steps;
// Cycle and Random describe the colours alone.
std::u16string patternEffect(const PatternOptions &options, std::size_t letters, std::size_t steps,
                             bool selection) {
    const std::u16string_view c = options.colours;
    switch (options.pattern) {
    case ColourPattern::Cycle:
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                "Cycle uses %1: each name all in one colour, the "
                                                "next of the list at each step.")),
                        {codes(c)});
    case ColourPattern::Random:
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                "Random uses %1: each letter in one of them, never "
                                                "in the colour of the letter before it.")),
                        {codes(c)});
    case ColourPattern::Wave:
        // Wave's sentence is followed, after a space, by the pass sentence, whose count is the
        // number of colour digits.
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                "Wave uses %1, moved one letter on at each step.")),
                        {codes(c)}) +
               u" " + wavePass(c.size(), steps, selection);
    case ColourPattern::Sweep: {
        // With one colour, or none, Sweep returns only this sentence and no pass sentence follows.
        // With an empty list, codes gives an empty %1.
        if (c.size() < 2)
            return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                    "Sweep needs two colours: with %1 alone, every "
                                                    "letter is in it and none is lit.")),
                            {codes(c)});
        // substr(0, 1) and substr(1, 1) take the first and second digit alone, each turned into
        // its own code; any further colours are not named.
        const std::u16string effect = filledIn(
            translated(VEXLUME_TEXT("vexlume::messages",
                                    "Sweep uses the first two colours, %1 and %2: one letter lit "
                                    "in the second, one letter on at each step.")),
            {codes(c.substr(0, 1)), codes(c.substr(1, 1))});
        // With no letters the pass sentence is left out and only the effect is told.
        if (letters == 0)
            return effect;
        return effect + u" " + sweepPass(letters, steps, selection);
    }
    }
    // Reached only for a pattern value that none of the four cases names; the result is then
    // empty.
    return {};
}

// Each text is a lowercase clause that follows the colon in the sentences of couldNotSave. System,
// FolderNotSynced and NotCreated pass the system's own reason through unchanged, and that reason
// may end in its own period.
std::u16string reason(const FileError &error, std::int64_t maxInputBytes) {
    switch (error.kind) {
    case FileError::Kind::System:
        return error.reason;
    case FileError::Kind::Folder:
        return translated(VEXLUME_TEXT("vexlume::messages", "it is a folder, not a file"));
    case FileError::Kind::NamedPipe:
        return translated(VEXLUME_TEXT("vexlume::messages", "it is a named pipe, not a file"));
    case FileError::Kind::Socket:
        return translated(VEXLUME_TEXT("vexlume::messages", "it is a socket, not a file"));
    case FileError::Kind::Device:
        return translated(VEXLUME_TEXT("vexlume::messages", "it is a device, not a file"));
    case FileError::Kind::Special:
        return translated(VEXLUME_TEXT("vexlume::messages", "it is not a regular file"));
    case FileError::Kind::TooLarge:
        // maxInputBytes >> 20 divides by 1048576 and drops any remainder, so 4194304 bytes read "4
        // MB", and 5000000 bytes read "4 MB" too.
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                "it is larger than %1 MB, the most Open reads")),
                        {number(std::uint64_t(maxInputBytes >> 20))});
    case FileError::Kind::NoRoom:
        return translated(VEXLUME_TEXT("vexlume::messages", "the file system took no more data"));
    case FileError::Kind::OwnerNotKept:
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                "it belongs to another owner or group, which the "
                                                "saved file could not keep (%1)")),
                        {error.reason});
    case FileError::Kind::FolderMissing:
        return filledIn(
            translated(VEXLUME_TEXT("vexlume::messages", "its folder “%1” does not exist")),
            {nativePath(error.reason)});
    case FileError::Kind::FolderRefused: {
        // error.reason holds the folder, a newline and the system's reason. The folder goes
        // through nativePath, and the reason stays as the system gave it.
        const auto [folder, why] = namedReason(error.reason);
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                "its folder “%1” takes no new file, and a save "
                                                "writes the new file there first (%2)")),
                        {nativePath(folder), why});
    }
    case FileError::Kind::BackupKept:
        // For BackupKept and BackupNotRemoved, error.reason starts with a file name before the
        // newline. Only the system's reason after it is returned here; couldNotSave and
        // savedWithTrouble name the file themselves.
        return namedReason(error.reason).second;
    case FileError::Kind::Replaced:
        return translated(VEXLUME_TEXT("vexlume::messages",
                                       "another file took its place while it was being saved"));
    case FileError::Kind::ScriptFull:
        // ScriptFull reports the limit of the whole buffer, ScriptBuffer::kMaxUnits, in grouped
        // digits: the same number scriptFull shows.
        return filledIn(
            translated(VEXLUME_TEXT("vexlume::messages", "the script would then hold more than %1 "
                                                         "characters, the most it holds")),
            {groupedNumber(ScriptBuffer::kMaxUnits)});
    case FileError::Kind::NameNotExact:
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                "its name has characters the system's encoding "
                                                "(%1) cannot hold, so it could be another file")),
                        {error.reason});
    case FileError::Kind::BackupNotRemoved:
        return namedReason(error.reason).second;
    case FileError::Kind::FolderNotSynced:
        return error.reason;
    case FileError::Kind::NotCreated:
        return error.reason;
    case FileError::Kind::DescriptorNotGiven:
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                "it names the descriptor %1, which the program "
                                                "was not started with")),
                        {error.reason});
    case FileError::Kind::AttributesNotKept:
        return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                                "its access list or extended attributes could not "
                                                "be kept (%1)")),
                        {error.reason});
    }
    // Reached only for a kind the switch does not name; the stored reason is then shown as it is.
    return error.reason;
}

namespace {

// "Could not save “path”: reason." and what became of the file on disk, for the window (where the
// script is still in the editor) or for the command line.
std::u16string couldNotSave(std::u16string_view path, const FileError &error,
                            std::int64_t maxInputBytes, bool window) {
    // The kind chooses one of three sentences: no file was made, the file on disk was left as it
    // was, or the file was written in place and its old text kept in a backup. Each sentence has a
    // window form, which adds that the script is still in the editor, and a command-line form.
    const std::u16string name = nativePath(path);
    // Where there is no folder, or none was made, there was no file to keep. The sentence ends
    // the system's reason, which may end in its own period.
    if (error.kind == FileError::Kind::FolderMissing || error.kind == FileError::Kind::NotCreated ||
        error.kind == FileError::Kind::DescriptorNotGiven) {
        std::u16string why = reason(error, maxInputBytes);
        // These texts end in "%2." themselves, so one period at the end of the reason is dropped:
        // "No such file." becomes "No such file", and the sentence still ends in one period.
        if (why.ends_with(u'.'))
            why.pop_back();
        return filledIn(window ? translated(VEXLUME_TEXT("vexlume::messages",
                                                         "Could not save “%1”: %2.\n\nNothing was "
                                                         "written; the script is still in the "
                                                         "editor."))
                               : translated(VEXLUME_TEXT("vexlume::messages",
                                                         "Could not save “%1”: %2. Nothing was "
                                                         "written.")),
                        {name, why});
    }
    // These texts have no period after %2, so sentenceEnd adds one when the reason has none, and
    // "%2 The file on disk…" reads as two sentences.
    if (error.kind != FileError::Kind::BackupKept)
        return filledIn(window ? translated(VEXLUME_TEXT("vexlume::messages",
                                                         "Could not save “%1”: %2\n\nThe file on "
                                                         "disk was not changed; the script is "
                                                         "still in the editor."))
                               : translated(VEXLUME_TEXT("vexlume::messages",
                                                         "Could not save “%1”: %2 The file on disk "
                                                         "was not changed.")),
                        {name, sentenceEnd(reason(error, maxInputBytes))});
    // For BackupKept, error.reason holds the backup's name, a newline and the system's reason.
    // With no newline the whole text is the name and the reason is empty.
    const auto [backup, system] = namedReason(error.reason);
    // Only the system's own reason or a write that took nothing can cut an in-place write short.
    const std::u16string why =
        system.empty() ? reason(FileError{FileError::Kind::NoRoom, {}}, maxInputBytes) : system;
    return filledIn(
        window
            ? translated(VEXLUME_TEXT("vexlume::messages",
                                      "Could not save “%1”: %2\n\nThe file has other names (hard "
                                      "links), so it was written in place, and its old text "
                                      "could not be put back: the old text is kept in “%3”; the "
                                      "script is still in the editor."))
            : translated(VEXLUME_TEXT("vexlume::messages",
                                      "Could not save “%1”: %2 The file has other names (hard "
                                      "links), so it was written in place, and its old text "
                                      "could not be put back: the old text is kept in “%3”.")),
        {name, sentenceEnd(why), nativePath(backup)});
}

} // namespace

namespace {

// "Saved “path”, but …": the file holds the script, and what is not as it should be.
std::u16string savedWithTrouble(std::u16string_view path, const FileError &error, bool window) {
    const std::u16string name = nativePath(path);
    // BackupNotRemoved gets its own sentence, which names the copy left beside the file. Every
    // other kind takes the folder-sync sentence, with error.reason as its whole reason.
    if (error.kind == FileError::Kind::BackupNotRemoved) {
        const auto [left, system] = namedReason(error.reason);
        return filledIn(
            window ? translated(VEXLUME_TEXT("vexlume::messages",
                                             "Saved “%1”, but the copy of its old text beside it, "
                                             "“%2”, could not be removed: %3\n\nThe file holds the "
                                             "script; remove that copy yourself."))
                   : translated(VEXLUME_TEXT("vexlume::messages",
                                             "Saved “%1”, but the copy of its old text beside it, "
                                             "“%2”, could not be removed: %3")),
            {name, nativePath(left), sentenceEnd(system)});
    }
    return filledIn(
        window
            ? translated(VEXLUME_TEXT("vexlume::messages",
                                      "Saved “%1”, but its folder could not be synced to disk: "
                                      "%2\n\nThe file holds the script, but whether the save "
                                      "would survive a power cut now is not known."))
            : translated(VEXLUME_TEXT("vexlume::messages",
                                      "Saved “%1”, but its folder could not be synced to disk: %2 "
                                      "Whether the save would survive a power cut now is not "
                                      "known.")),
        {name, sentenceEnd(error.reason)});
}

} // namespace

std::u16string saveWarning(std::u16string_view path, const FileError &error) {
    // The window form adds, after a blank line, what the user should know or do next; writeWarning
    // below gives the shorter command-line form of the same sentences.
    return savedWithTrouble(path, error, true);
}

std::u16string writeWarning(std::u16string_view path, const FileError &error) {
    return savedWithTrouble(path, error, false);
}

std::u16string openFailed(std::u16string_view path, std::u16string_view reason) {
    // The reason is a finished clause from the caller and is given a period if it lacks one. The
    // path goes through nativePath, as in the save messages.
    return filledIn(
        translated(VEXLUME_TEXT("vexlume::messages",
                                "Could not open “%1”: %2\n\nThe script was not changed.")),
        {nativePath(path), sentenceEnd(reason)});
}

std::u16string onAnotherComputer(std::u16string_view url, std::u16string_view host) {
    // A URL, not a path: its slashes stay as they are on every system.
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "Could not open “%1”: it is on another computer, “%2”, "
                                            "and only this computer's files can be added.\n\nThe "
                                            "script was not changed.")),
                    {url, host});
}

std::u16string openLosesCharacters(std::u16string_view path, std::u16string_view encoding) {
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "Some characters of “%1” were not valid text in the "
                                            "system's encoding (%2): replaced, they cannot be "
                                            "saved back as they were.\n\nAdd it with those "
                                            "characters replaced by “�”?")),
                    {nativePath(path), encoding});
}

std::u16string saveFailed(std::u16string_view path, const FileError &error,
                          std::int64_t maxInputBytes) {
    return couldNotSave(path, error, maxInputBytes, true);
}

// This is a question the window asks before it saves. cannotEncode below is the statement for a
// command-line write that was refused.
std::u16string saveLosesCharacters(std::u16string_view encoding) {
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "Some characters of the script cannot be written in "
                                            "the system's encoding (%1) and would be lost.\n\nSave "
                                            "anyway?")),
                    {encoding});
}

std::u16string stepsOutOfRange(std::u16string_view steps) {
    // The typed Steps text goes through elided, so a long paste shows as 40 units and an ellipsis.
    // The range is written into the text, not filled in.
    return filledIn(
        translated(VEXLUME_TEXT("vexlume::messages",
                                "The Steps value “%1” is out of range.\n\nSteps must be "
                                "a number from -32768 to 32767.")),
        {elided(steps)});
}

std::u16string scriptTooLarge() {
    // kMaxScriptBlockUnits limits one Create script, while scriptFull uses
    // ScriptBuffer::kMaxUnits, the limit of the whole script. createFailure picks this text for
    // TooLarge and that one for ScriptFull.
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "This script would be too large for the editor: one "
                                            "Create script writes at most %1 characters.\n\nUse "
                                            "fewer steps or a shorter clan tag, name or wait.")),
                    {groupedNumber(kMaxScriptBlockUnits)});
}

std::u16string scriptFull() {
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "The script would be too large: it holds at most %1 "
                                            "characters.\n\nSave it and clear the editor, or add "
                                            "less at a time.")),
                    {groupedNumber(ScriptBuffer::kMaxUnits)});
}

std::u16string notEnoughMemory(std::u16string_view what) {
    // what is one of the Work phrases above. The sentence ends "The script was not changed."
    // whatever the work.
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "There is not enough memory to %1.\n\nThe script was "
                                            "not changed.")),
                    {what});
}

std::u16string notEnoughMemoryToOpen(std::u16string_view path) {
    // Open and Save name the file in place of a work phrase, and the save form adds that the file
    // on disk was not changed and the script is still in the editor.
    return filledIn(
        translated(VEXLUME_TEXT("vexlume::messages",
                                "There is not enough memory to open “%1”.\n\nThe script "
                                "was not changed.")),
        {nativePath(path)});
}

std::u16string notEnoughMemoryToSave(std::u16string_view path) {
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "There is not enough memory to save “%1”.\n\nThe file "
                                            "on disk was not changed; the script is still in the "
                                            "editor.")),
                    {nativePath(path)});
}

std::u16string writeFailed(std::u16string_view path, const FileError &error,
                           std::int64_t maxInputBytes) {
    return couldNotSave(path, error, maxInputBytes, false);
}

std::u16string endedWithBackupKept(std::u16string_view path, std::u16string_view signal,
                                   std::u16string_view backup) {
    // This builds a BackupKept error whose reason is the backup name, a newline and "the program
    // was ended by %1", and words it as a command-line write failure. Because that reason is never
    // empty, the NoRoom text is not used, and maxInputBytes is 0 since BackupKept does not read
    // it.
    const std::u16string why = filledIn(
        translated(VEXLUME_TEXT("vexlume::messages", "the program was ended by %1")), {signal});
    return writeFailed(
        path, FileError{FileError::Kind::BackupKept, std::u16string(backup) + u"\n" + why}, 0);
}

std::u16string standardOutputFailed(std::u16string_view reason) {
    // The reason is given a period if it lacks one; no file name or backup is named.
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "Could not write the script to standard output: %1")),
                    {sentenceEnd(reason)});
}

std::u16string cannotEncode(std::u16string_view encoding) {
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "Some characters of the script cannot be written in "
                                            "the system's encoding (%1). Nothing was written.")),
                    {encoding});
}

std::u16string createOpensNoFiles(std::u16string_view path) {
    // The argument is shown as given, without nativePath.
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "--create opens no files, and “%1” is not an option.")),
                    {path});
}

std::u16string scriptOptionsNeedCreate() {
    // A fixed sentence that lists each option that only --create reads.
    return translated(VEXLUME_TEXT("vexlume::messages",
                                   "--tag, --name, --steps, --wait, --output, --pattern, "
                                   "--colours and --seed need --create."));
}

std::u16string patternOptionsNeedPattern() {
    return translated(VEXLUME_TEXT("vexlume::messages", "--colours and --seed need --pattern."));
}

std::u16string seedNeedsRandom() {
    return translated(VEXLUME_TEXT("vexlume::messages", "--seed is for --pattern random only."));
}

std::u16string controlCharacter(std::u16string_view option) {
    // option is the name without its dashes. The text puts "--" before it, so "name" reads
    // "--name".
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "The --%1 value holds a line break or another "
                                            "control character, which a line of the script "
                                            "cannot hold.")),
                    {option});
}

std::u16string stepsNotANumber(std::u16string_view steps) {
    // This differs from stepsOutOfRange: here the value does not begin with a number at all. Both
    // show the value through elided.
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "The --steps value “%1” does not start with a number: "
                                            "Steps must be a number from -32768 to 32767.")),
                    {elided(steps)});
}

std::u16string outputNamesNoFile() {
    return translated(VEXLUME_TEXT("vexlume::messages",
                                   "The --output value is empty: give a file name, or - for "
                                   "standard output."));
}

std::u16string tryHelp(std::u16string_view program) {
    return filledIn(
        translated(VEXLUME_TEXT("vexlume::messages", "Try ‘%1 --help’ for more information.")),
        {program});
}

std::u16string cannotConnect(std::u16string_view display) {
    // An empty display gets its own sentence, which says none is set, instead of showing empty
    // quotes.
    if (display.empty())
        return translated(VEXLUME_TEXT("vexlume::messages",
                                       "cannot connect to the display: none is set (DISPLAY is "
                                       "empty); --create and --help work without one."));
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "cannot connect to the display “%1”: no window system "
                                            "answers there; --create and --help work without "
                                            "one.")),
                    {display});
}

std::u16string windowSystemFailed(std::u16string_view reason) {
    // The reason is put in as it is, with no period added, and "--create" follows it directly, so
    // the reason must end its own sentence.
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "the window system could not start: %1 --create and "
                                            "--help work without one.")),
                    {reason});
}

std::u16string unknownPattern(std::u16string_view name) {
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "There is no pattern “%1”: the patterns are cycle, "
                                            "wave, sweep and random.")),
                    {name});
}

std::u16string notText(std::u16string_view option, std::u16string_view value,
                       std::u16string_view encoding) {
    // The value is elided, as typed values are, and option comes without its dashes, as in
    // controlCharacter.
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "The --%1 value “%2” is not text in the system's "
                                            "encoding (%3): the bytes shown as “�” are not "
                                            "characters there.")),
                    {option, elided(value), encoding});
}

std::u16string notColours(std::u16string_view colours) {
    return filledIn(
        translated(VEXLUME_TEXT("vexlume::messages",
                                "The colours “%1” are not a list of colour digits: give "
                                "one or more of 0 to 9, such as 1234567.")),
        {colours});
}

std::u16string notASeed(std::u16string_view seed) {
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "The seed “%1” is not a whole number from 0 to "
                                            "4294967295 written in the digits 0 to 9.")),
                    {seed});
}

std::u16string fitsUnder(std::uint64_t frames) {
    // The frame count picks the form, and %n is the only blank, so no filledIn is needed; fitsOver
    // works the same way.
    return translated(VEXLUME_TEXT_N("vexlume::messages", "It fits, %n frames under the time."),
                      frames, "It fits, %n frame under the time.");
}

std::u16string fitsOver(std::uint64_t frames) {
    return translated(VEXLUME_TEXT_N("vexlume::messages", "It is %n frames over the time."), frames,
                      "It is %n frame over the time.");
}

std::u16string notATime(std::u16string_view seconds) {
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "The time “%1” is not a number of seconds such as 4 "
                                            "or 4.5, with at most three decimals.")),
                    {seconds});
}

std::u16string notAFrameRate(std::u16string_view rate) {
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "The frames per second “%1” are not a whole number "
                                            "from 1 to 1000.")),
                    {rate});
}

std::u16string frameRateNeedsFit() {
    return translated(VEXLUME_TEXT("vexlume::messages", "--fps is for --fit only."));
}

std::u16string fitOrWait() {
    return translated(VEXLUME_TEXT("vexlume::messages",
                                   "--fit chooses the wait: give --fit or --wait, not both."));
}

std::u16string timeTooShort(std::u16string_view seconds) {
    // The seconds are shown as the user wrote them, not rewritten in the language's decimal form.
    return filledIn(translated(VEXLUME_TEXT("vexlume::messages",
                                            "The script cannot fit into %1 s: even a wait of one "
                                            "frame for each step is longer.")),
                    {seconds});
}

std::u16string oneLine(std::u16string_view message) {
    // Each blank line between paragraphs becomes one space, so the message fits on a single line;
    // a lone newline stays. The search starts over from the front each time, so "\n\n\n" becomes "
    // \n" and "\n\n\n\n" becomes two spaces.
    std::u16string line(message);
    for (std::size_t at; (at = line.find(u"\n\n")) != std::u16string::npos;)
        line.replace(at, 2, u" ");
    return line;
}

} // namespace vexlume::messages
