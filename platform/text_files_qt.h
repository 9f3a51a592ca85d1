#pragma once

#include "text_files.h"

// Text files in the system's 8-bit encoding, without a byte-order mark: QStringConverter::System
// is UTF-8 on Unix and the ANSI code page on Windows. A byte-order mark at the start
// of a file is read as the characters it is, not dropped.
class QtTextFiles final : public TextFiles {
public:
    std::variant<std::unique_ptr<TextFileIn>, FileError>
    OpenInput(const std::u16string &path) override;
    std::variant<std::unique_ptr<TextFileOut>, FileError>
    OpenOutput(const std::u16string &path) override;
    std::u16string EncodingName() const override;
};
