// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/line_end.h"
#include "script/script_text.h"
#include "script/utf8.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace vexlume {

// Why a file could not be opened, read or written. The sentences the user reads are made from it
// in one place (messages.h).
struct FileError {
    enum class Kind {
        System,    // the system refused: reason says why, in its own words
        Folder,    // the path names a folder
        NamedPipe, // ... a named pipe, which might never end or never start
        Socket,
        Device,             // ... a device, such as /dev/zero
        Special,            // ... anything else that is not a regular file
        TooLarge,           // the file holds more than the most openInput reads
        NoRoom,             // the file system took no more data, and gave no reason
        OwnerNotKept,       // the file replaced has an owner or group the new one cannot take
        AttributesNotKept,  // ... extended attributes (access lists among them) it cannot take
        FolderMissing,      // the file's folder does not exist: reason names it
        FolderRefused,      // the file may be written, but its folder takes no new file: reason
                            // names the folder, and the system's reason follows a newline
        BackupKept,         // a file of several names, written in place, failed and its old
                            // text could not be put back: reason names the backup holding it,
                            // and the system's reason follows a newline
        Replaced,           // between the start of a save and its end, the name came to lead
                            // to another file (or a link, a pipe) than the one it was to replace
        NameNotExact,       // the path has characters the system's encoding cannot hold
        NotCreated,         // there was no file, and the system made none: reason says why
        DescriptorNotGiven, // the path names a descriptor the program was not started with:
                            // reason holds its number
        ScriptFull,         // its text would take the script past what it holds
        // The file holds the new text all the same, but:
        BackupNotRemoved, // a file beside it with the old text could not be removed: reason
                          // names it, and the system's reason follows a newline
        FolderNotSynced,  // its folder could not be synced, so a power cut may still undo the
                          // save: reason is the system's
    };
    Kind kind = Kind::System;
    std::u16string reason;

    // Whether the file was written for all that went wrong.
    bool saved() const { return kind == Kind::BackupNotRemoved || kind == Kind::FolderNotSynced; }
};

// What was asked for, or why it could not be had; and nothing, or why it could not be done.
template <typename T> using FileResult = std::variant<T, FileError>;
using FileStatus = std::optional<FileError>;

// A text file read whole, decoded from the system's 8-bit encoding: a value that keeps what it
// read for as long as any copy of it lives.
class TextFileIn {
public:
    TextFileIn() = default;
    // text points into what keeper holds. It is the decoded text with its line ends as they stand,
    // or the file's own bytes, when they are valid UTF-8 in a UTF-8 system and already are what
    // Open appends of them (isItsLines).
    TextFileIn(ScriptText text, bool lost, std::shared_ptr<const void> keeper)
        : text_(text)
        , lost_(lost)
        , keeper_(std::move(keeper)) {}

    const ScriptText &text() const { return text_; }
    // True when some bytes were not valid text in the encoding and were replaced.
    bool lostCharacters() const { return lost_; }

private:
    ScriptText text_;
    bool lost_ = false;
    std::shared_ptr<const void> keeper_;
};

// A text file opened for writing. Nothing replaces the file on disk before close() succeeds, so a
// failed save leaves an existing file as it was, and so does destroying it without close().
class TextFileOut {
public:
    virtual ~TextFileOut() = default;
    // Writes the text; returns why it could not, if it could not. After a failure the file takes
    // nothing more and close() returns the same reason. Text written in pieces is encoded as it
    // would be whole, as long as no piece ends inside a surrogate pair.
    virtual FileStatus write(std::u16string_view text) = 0;
    // The same for text given as valid UTF-8 in pieces of whole characters, as the editor keeps
    // it; a file written in UTF-8 takes the bytes as they are.
    virtual FileStatus writeUtf8(std::string_view utf8) { return write(utf16OfUtf8(utf8)); }
    // The text followed by a line end.
    FileStatus print(std::u16string_view text) {
        if (FileStatus failure = write(text))
            return failure;
        return write(LINE_END);
    }
    // True when some characters printed have no encoding in the system's and were replaced.
    virtual bool lostCharacters() const = 0;
    // Returns why the file could not be written, or nothing once it is safely on disk.
    virtual FileStatus close() = 0;
};

class TextFiles {
public:
    virtual ~TextFiles() = default;
    // Only a regular file of at most maxInputBytes() is read.
    virtual FileResult<TextFileIn> openInput(const std::u16string &path) = 0;
    // A regular file, replaced only once close() succeeds. A path that names anything else (a
    // folder, a device, a named pipe, a socket) is refused, and left as it is.
    virtual FileResult<std::unique_ptr<TextFileOut>> openOutput(const std::u16string &path) = 0;
    // For the command line: the same, except that a character device or a named pipe is written
    // in place, as cp and tee write them (so /dev/null and /dev/stdout work).
    virtual FileResult<std::unique_ptr<TextFileOut>> openCommandOutput(const std::u16string &path) {
        return openOutput(path);
    }
    // Standard output, as a file: nothing reaches it before close().
    virtual std::unique_ptr<TextFileOut> openStandardOutput() = 0;
    virtual std::int64_t maxInputBytes() const = 0;
    virtual std::u16string encodingName() const = 0;
};

} // namespace vexlume
