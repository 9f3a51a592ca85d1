// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/messages.h"

#include "script/flash_script.h"
#include "script/script_buffer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace vexlume::messages {

namespace {

std::u16string nativePath(std::u16string_view path) {
    std::u16string native(path);
#ifdef _WIN32
    std::replace(native.begin(), native.end(), u'/', u'\\');
#endif
    return native;
}

// A reason as the end of a sentence. The system's own may end in a period already (Windows: "Access
// is denied."), and the sentence takes no second one.
std::u16string sentenceEnd(std::u16string_view reason) {
    std::u16string text(reason);
    if (!text.ends_with(u'.'))
        text += u'.';
    return text;
}

std::u16string quoted(std::u16string_view text) {
    return std::u16string(u"\u201c").append(text).append(u"\u201d");
}

std::u16string number(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// With two decimals and a point, whatever the locale: "1.67".
std::u16string decimal(double value) {
    std::array<char, 400> digits; // room for the largest double written out in full
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, 2);
    return {digits.data(), written.ptr};
}

// The two parts of a reason that names a file or folder: the name, and the system's own reason
// after a newline.
std::pair<std::u16string, std::u16string> namedReason(const std::u16string &reason) {
    const std::size_t cut = reason.find(u'\n');
    return {reason.substr(0, cut), cut == std::u16string::npos ? u"" : reason.substr(cut + 1)};
}

// "Could not save “path”: reason." and what became of the file on disk, for a window (where the
// script is still in the editor) or for the command line.
std::u16string couldNotSave(std::u16string_view path, const FileError &error,
                            std::int64_t maxInputBytes, std::u16string_view separator) {
    std::u16string sentence = u"Could not save " + quoted(nativePath(path)) + u": ";
    // Where there is no folder there was no file to keep.
    if (error.kind == FileError::Kind::FolderMissing)
        return sentence + reason(error, maxInputBytes) + u"." + std::u16string(separator) +
               u"Nothing was written";
    if (error.kind != FileError::Kind::BackupKept)
        return sentence + sentenceEnd(reason(error, maxInputBytes)) + std::u16string(separator) +
               u"The file on disk was not changed";
    const auto [backup, system] = namedReason(error.reason);
    // Only the system's own reason or a write that took nothing can cut an in-place write short.
    const std::u16string why =
        system.empty() ? reason(FileError{FileError::Kind::NoRoom, {}}, maxInputBytes) : system;
    return sentence + sentenceEnd(why) + std::u16string(separator) +
           u"The file has other names (hard links), so it was written in place, and its old "
           u"text could not be put back: the old text is kept in " +
           quoted(nativePath(backup));
}

// 4194304 as "4,194,304".
std::u16string groupedNumber(std::size_t value) {
    std::u16string digits = number(std::int64_t(value));
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, u",");
    return digits;
}

// At most 40 characters of a text typed by the user, so that a pasted page cannot fill the
// screen; a surrogate pair is never cut in half.
std::u16string elided(std::u16string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown)
        return std::u16string(text);
    std::size_t cut = kShown;
    if (text[cut] >= 0xDC00 && text[cut] <= 0xDFFF)
        --cut;
    return std::u16string(text.substr(0, cut)).append(u"\u2026");
}

} // namespace

std::u16string counted(std::uint64_t count, std::u16string_view one, std::u16string_view many) {
    const std::string digits = std::to_string(count);
    return std::u16string(digits.begin(), digits.end())
        .append(u" ")
        .append(count == 1 ? one : many);
}

std::u16string playedLength(std::size_t length, std::size_t shown) {
    return counted(length, u"character", u"characters") + u" (" + number(std::int64_t(shown)) +
           u" shown)";
}

std::u16string playedTotal(std::size_t names, std::uint64_t frames, int framesPerSecond) {
    return counted(names, u"name", u"names") + u", " + counted(frames, u"frame", u"frames") +
           u": " + decimal(double(frames) / framesPerSecond) + u" s at " +
           counted(std::uint64_t(framesPerSecond), u"frame", u"frames") + u" per second";
}

namespace {

// The colours of a list as their codes: "^1 ^2 ^3".
std::u16string codes(std::u16string_view digits) {
    std::u16string text;
    for (const char16_t digit : digits)
        text.append(text.empty() ? u"^" : u" ^").push_back(digit);
    return text;
}

} // namespace

std::u16string patternEffect(const PatternOptions &options, std::size_t letters, std::size_t steps,
                             bool selection) {
    const std::u16string_view c = options.colours;
    const std::u16string has =
        (selection ? u"the selection has " : u"the script has ") + number(std::int64_t(steps));
    switch (options.pattern) {
    case ColourPattern::Cycle:
        return u"Cycle uses " + codes(c) +
               u": each name all in one colour, the next of the list at each step.";
    case ColourPattern::Random:
        return u"Random uses " + codes(c) +
               u": each letter in one of them, never in the colour of the letter before it.";
    case ColourPattern::Wave: {
        std::u16string effect = u"Wave uses " + codes(c) +
                                u", moved one letter on at each step. A whole pass, every letter "
                                u"in every colour, takes " +
                                counted(c.size(), u"step", u"steps") + u"; " + has;
        return effect + (steps < c.size() ? u", so no letter shows every colour." : u".");
    }
    case ColourPattern::Sweep: {
        if (c.size() < 2)
            return u"Sweep needs two colours: with " + codes(c) +
                   u" alone, every letter is in it and none is lit.";
        std::u16string effect = u"Sweep uses the first two colours, " + codes(c.substr(0, 1)) +
                                u" and " + codes(c.substr(1, 1)) +
                                u": one letter lit in the second, one letter on at each step.";
        if (letters == 0)
            return effect;
        effect += u" A whole pass over the " + counted(letters, u"letter", u"letters") +
                  u" of the first name takes " + counted(letters, u"step", u"steps") + u"; " + has;
        if (steps >= letters)
            return effect + u".";
        const std::size_t unlit = letters - steps;
        return effect + u", so " + counted(unlit, u"letter is", u"letters are") + u" never lit.";
    }
    }
    return {};
}

std::u16string reason(const FileError &error, std::int64_t maxInputBytes) {
    switch (error.kind) {
    case FileError::Kind::System:
        return error.reason;
    case FileError::Kind::Folder:
        return u"it is a folder, not a file";
    case FileError::Kind::NamedPipe:
        return u"it is a named pipe, not a file";
    case FileError::Kind::Socket:
        return u"it is a socket, not a file";
    case FileError::Kind::Device:
        return u"it is a device, not a file";
    case FileError::Kind::Special:
        return u"it is not a regular file";
    case FileError::Kind::TooLarge:
        return u"it is larger than " + number(maxInputBytes >> 20) + u" MB, the most Open reads";
    case FileError::Kind::NoRoom:
        return u"the file system took no more data";
    case FileError::Kind::OwnerNotKept:
        return u"it belongs to another owner or group, which the saved file could not keep (" +
               error.reason + u")";
    case FileError::Kind::FolderMissing:
        return u"its folder " + quoted(nativePath(error.reason)) + u" does not exist";
    case FileError::Kind::FolderRefused: {
        const auto [folder, why] = namedReason(error.reason);
        return u"its folder " + quoted(nativePath(folder)) +
               u" takes no new file, and a save writes the new file there first (" + why + u")";
    }
    case FileError::Kind::BackupKept:
        return namedReason(error.reason).second;
    case FileError::Kind::Replaced:
        return u"another file took its place while it was being saved";
    case FileError::Kind::ScriptFull:
        return u"the script would then hold more than " + groupedNumber(ScriptBuffer::kMaxUnits) +
               u" characters, the most it holds";
    case FileError::Kind::NameNotExact:
        return u"its name has characters the system's encoding (" + error.reason +
               u") cannot hold, so it could be another file";
    case FileError::Kind::AttributesNotKept:
        return u"its access list or extended attributes could not be kept (" + error.reason + u")";
    }
    return error.reason;
}

std::u16string openFailed(std::u16string_view path, std::u16string_view reason) {
    return u"Could not open " + quoted(nativePath(path)) + u": " + sentenceEnd(reason) +
           u"\n\nThe script was not changed.";
}

std::u16string onAnotherComputer(std::u16string_view url, std::u16string_view host) {
    // A URL, not a path: its slashes stay as they are on every system.
    return u"Could not open " + quoted(url) + u": it is on another computer, " + quoted(host) +
           u", and only this computer's files can be added.\n\nThe script was not changed.";
}

std::u16string openLosesCharacters(std::u16string_view path, std::u16string_view encoding) {
    return u"Some characters of " + quoted(nativePath(path)) +
           u" were not valid text in the system's encoding (" + std::u16string(encoding) +
           u"): replaced, they cannot be saved back as they were.\n\nAdd it with those "
           u"characters replaced by \u201c\uFFFD\u201d?";
}

std::u16string saveFailed(std::u16string_view path, const FileError &error,
                          std::int64_t maxInputBytes) {
    return couldNotSave(path, error, maxInputBytes, u"\n\n") +
           u"; the script is still in the editor.";
}

std::u16string saveLosesCharacters(std::u16string_view encoding) {
    return u"Some characters of the script cannot be written in the system's encoding (" +
           std::u16string(encoding) + u") and would be lost.\n\nSave anyway?";
}

std::u16string stepsOutOfRange(std::u16string_view steps) {
    return u"The Steps value " + quoted(elided(steps)) +
           u" is out of range.\n\nSteps must be a number from -32768 to 32767.";
}

std::u16string scriptTooLarge() {
    return u"This script would be too large for the editor: one Create script writes at most " +
           groupedNumber(kMaxScriptBlockUnits) +
           u" characters.\n\nUse fewer steps or a shorter clan tag, name or wait.";
}

std::u16string scriptFull() {
    return u"The script would be too large: it holds at most " +
           groupedNumber(ScriptBuffer::kMaxUnits) +
           u" characters.\n\nSave it and clear the editor, or add less at a time.";
}

std::u16string notEnoughMemory(std::u16string_view what) {
    return u"There is not enough memory to " + std::u16string(what) +
           u".\n\nThe script was not changed.";
}

std::u16string notEnoughMemoryToOpen(std::u16string_view path) {
    return notEnoughMemory(u"open " + quoted(nativePath(path)));
}

std::u16string notEnoughMemoryToSave(std::u16string_view path) {
    return u"There is not enough memory to save " + quoted(nativePath(path)) +
           u".\n\nThe file on disk was not changed; the script is still in the editor.";
}

std::u16string writeFailed(std::u16string_view path, const FileError &error,
                           std::int64_t maxInputBytes) {
    return couldNotSave(path, error, maxInputBytes, u" ") + u".";
}

std::u16string endedWithBackupKept(std::u16string_view path, std::u16string_view signal,
                                   std::u16string_view backup) {
    return writeFailed(
        path,
        FileError{FileError::Kind::BackupKept,
                  std::u16string(backup) + u"\nthe program was ended by " + std::u16string(signal)},
        0);
}

std::u16string standardOutputFailed(std::u16string_view reason) {
    return u"Could not write the script to standard output: " + sentenceEnd(reason);
}

std::u16string cannotEncode(std::u16string_view encoding) {
    return u"Some characters of the script cannot be written in the system's encoding (" +
           std::u16string(encoding) + u"). Nothing was written.";
}

std::u16string createOpensNoFiles(std::u16string_view path) {
    return u"--create opens no files: " + std::u16string(path);
}

std::u16string windowOptionWithCreate(std::u16string_view option) {
    return std::u16string(option) + u" is an option of the window, which --create does not open";
}

std::u16string cannotConnect(std::u16string_view display) {
    if (display.empty())
        return u"cannot connect to the display: none is set (DISPLAY is empty); --create and "
               u"--help "
               u"work without one.";
    return u"cannot connect to the display " + quoted(display) +
           u": no window system answers there; --create and --help work without one.";
}

std::u16string windowSystemFailed(std::u16string_view reason) {
    return u"the window system could not start: " + std::u16string(reason) +
           u" --create and --help work without one.";
}

std::u16string unknownPattern(std::u16string_view name) {
    return u"There is no pattern " + quoted(name) +
           u": the patterns are cycle, wave, sweep and "
           u"random.";
}

std::u16string notText(std::u16string_view option, std::u16string_view value,
                       std::u16string_view encoding) {
    return u"The --" + std::u16string(option) + u" value " + quoted(elided(value)) +
           u" is not text in the system's encoding (" + std::u16string(encoding) +
           u"): the bytes shown as \u201c\uFFFD\u201d are not characters there.";
}

std::u16string notColours(std::u16string_view colours) {
    return u"The colours " + quoted(colours) +
           u" are not a list of colour digits: give one or more of 0 to 9, such as 1234567.";
}

std::u16string notASeed(std::u16string_view seed) {
    return u"The seed " + quoted(seed) +
           u" is not a whole number from 0 to 4294967295 written in the digits 0 to 9.";
}

std::u16string oneLine(std::u16string_view message) {
    std::u16string line(message);
    for (std::size_t at; (at = line.find(u"\n\n")) != std::u16string::npos;)
        line.replace(at, 2, u" ");
    return line;
}

} // namespace vexlume::messages
