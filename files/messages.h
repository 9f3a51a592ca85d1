// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/text_files.h"
#include "script/colour_patterns.h"

#include <cstdint>
#include <string>
#include <string_view>

// Every sentence the program tells the user about files and scripts, in the window and on the
// command line alike, in the user's language (files/translation.h). Paths are shown with the
// system's own separators.
namespace vexlume::messages {

std::u16string openTitle();
std::u16string saveTitle();
std::u16string createTitle();
std::u16string colourNamesTitle();
std::u16string pasteTitle();
std::u16string dropTitle();
std::u16string playTitle();
// What a command does, as the end of "There is not enough memory to …".
std::u16string pasteWork();
std::u16string dropWork();
std::u16string createWork();
std::u16string colourNamesWork();
std::u16string playWork();
// What Colour names will do by the pattern: the colours it uses and, for Wave and Sweep, the
// steps a whole pass takes against the steps of the script, or of the selection when OK colours
// only the lines selected; letters are those of the first name.
std::u16string patternEffect(const PatternOptions &options, std::size_t letters, std::size_t steps,
                             bool selection);
std::u16string noNameLine();

// Asked when the main window closes on a script with changes that were not saved.
std::u16string closeTitle();
std::u16string unsavedScript();

// What a progress window says of the work under way.
std::u16string openProgress();
std::u16string saveProgress();
std::u16string createProgress();
std::u16string colourNamesProgress();

// Shown in place of a name when a swatch click put its code into the command of a set name line.
std::u16string codeInsideCommand();
// The same for a code put into the word or the number of a wait line.
std::u16string codeInsideWait();

// What Play tells of the name shown, "14 characters (12 shown)", and of the whole script at a
// rate, "10 names, 100 frames: 1.67 s at 60 frames per second" (from a minute on "… 91 min 2.67 s
// at …").
std::u16string playedLength(std::size_t length, std::size_t shown);
std::u16string playedTotal(std::size_t names, std::uint64_t frames, int framesPerSecond);

// The reason of a failure, as the end of a sentence: "it is a folder, not a file".
std::u16string reason(const FileError &error, std::int64_t maxInputBytes);

std::u16string openFailed(std::u16string_view path, std::u16string_view reason);
// A dropped file's URL names another computer (host).
std::u16string onAnotherComputer(std::u16string_view url, std::u16string_view host);
// Asked before a file with bytes that are not text is added.
std::u16string openLosesCharacters(std::u16string_view path, std::u16string_view encoding);
std::u16string saveFailed(std::u16string_view path, const FileError &error,
                          std::int64_t maxInputBytes);
std::u16string saveLosesCharacters(std::u16string_view encoding);
// The file was saved, but not all went well (error.saved()): for the window, and for the command
// line.
std::u16string saveWarning(std::u16string_view path, const FileError &error);
std::u16string writeWarning(std::u16string_view path, const FileError &error);

std::u16string stepsOutOfRange(std::u16string_view steps);
std::u16string scriptTooLarge();
// The script would hold more than it may (ScriptBuffer::kMaxUnits).
std::u16string scriptFull();
// A command that ran out of memory on the way, "There is not enough memory to <what>.", and
// changed nothing.
std::u16string notEnoughMemory(std::u16string_view what);
std::u16string notEnoughMemoryToOpen(std::u16string_view path);
std::u16string notEnoughMemoryToSave(std::u16string_view path);

// For the command line, where no editor holds the script.
std::u16string writeFailed(std::u16string_view path, const FileError &error,
                           std::int64_t maxInputBytes);
std::u16string standardOutputFailed(std::u16string_view reason);
// A signal ended the program while a file of several names was written in place, and its old text
// could not be put back: it is in the backup.
std::u16string endedWithBackupKept(std::u16string_view path, std::u16string_view signal,
                                   std::u16string_view backup);
std::u16string cannotEncode(std::u16string_view encoding);
std::u16string createOpensNoFiles(std::u16string_view path);
std::u16string scriptOptionsNeedCreate();
std::u16string patternOptionsNeedPattern();
std::u16string seedNeedsRandom();
std::u16string unknownPattern(std::u16string_view name);
// A --tag, --name or --wait value (option) that holds a line break, a tab or another control
// character: a line of its own in the script would be a command of the game's console.
std::u16string controlCharacter(std::u16string_view option);
// A --steps value with no number at its start, which the window reads as 0.
std::u16string stepsNotANumber(std::u16string_view steps);
std::u16string outputNamesNoFile();
// The line after a usage error: "Try 'program --help' for more information."
std::u16string tryHelp(std::u16string_view program);
// No window system could be started: the display is unset, or names none that answers.
std::u16string cannotConnect(std::u16string_view display);
// No window system could be started for another reason, told by the toolkit in its own words.
std::u16string windowSystemFailed(std::u16string_view reason);
// A value given on the command line holds bytes that are not text in the system's encoding.
std::u16string notText(std::u16string_view option, std::u16string_view value,
                       std::u16string_view encoding);
std::u16string notColours(std::u16string_view colours);
std::u16string notASeed(std::u16string_view seed);
// Play's time to fit: by how many frames the script is under it or over it.
std::u16string fitsUnder(std::uint64_t frames);
std::u16string fitsOver(std::uint64_t frames);
// --fit and --fps: a time or a rate that is not one, --fps without --fit, --fit with --wait, and a
// time shorter than a frame for each step.
std::u16string notATime(std::u16string_view seconds);
std::u16string notAFrameRate(std::u16string_view rate);
std::u16string frameRateNeedsFit();
std::u16string fitOrWait();
std::u16string timeTooShort(std::u16string_view seconds);
// A message of several paragraphs as one line, as standard error shows it.
std::u16string oneLine(std::u16string_view message);

} // namespace vexlume::messages
