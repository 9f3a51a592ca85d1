// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vexlume {

// Why a file could not be opened, read or written, as the system words it.
struct FileError {
    std::u16string reason;
};

// A text file opened for reading, decoded from the system's 8-bit encoding.
class TextFileIn {
public:
    virtual ~TextFileIn() = default;
    virtual bool atEnd() const = 0;
    // A line without its line end; valid until the next call.
    virtual std::u16string_view readLine() = 0;
    // True when some bytes were not valid text in the encoding and were replaced.
    virtual bool lostCharacters() const = 0;
};

// A text file opened for writing. Nothing replaces the file on disk before Close succeeds, so a
// failed save leaves an existing file as it was, and so does destroying it without Close.
class TextFileOut {
public:
    virtual ~TextFileOut() = default;
    // Writes the text followed by a line end; returns why it could not, if it could not. After a
    // failure the file takes nothing more and Close returns the same reason.
    virtual std::optional<FileError> print(std::u16string_view text) = 0;
    // True when some characters printed have no encoding in the system's and were replaced.
    virtual bool lostCharacters() const = 0;
    // Returns why the file could not be written, or nothing once it is safely on disk.
    virtual std::optional<FileError> close() = 0;
};

// openInput refuses larger files: reading one would hold the window up for seconds, and no
// script comes near it (32767 steps make about 1 MB).
inline constexpr std::int64_t kMaxTextFileBytes = std::int64_t{32} << 20;

class TextFiles {
public:
    virtual ~TextFiles() = default;
    virtual std::variant<std::unique_ptr<TextFileIn>, FileError>
    openInput(const std::u16string &path) = 0;
    virtual std::variant<std::unique_ptr<TextFileOut>, FileError>
    openOutput(const std::u16string &path) = 0;
    virtual std::u16string encodingName() const = 0;
};

} // namespace vexlume
