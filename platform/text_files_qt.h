// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/text_files.h"
#include "platform/text_codec.h"

namespace vexlume {

// Text files in the encoding of the user's locale, without a byte-order mark. Only regular files
// are read, and no further than the most Open reads; a file is written in full and synced to disk
// before it replaces the old one.
class QtTextFiles final : public TextFiles {
public:
    explicit QtTextFiles(TextCodec codec = TextCodec::forLocale())
        : codec_(std::move(codec)) {}

    std::variant<std::unique_ptr<TextFileIn>, FileError>
    openInput(const std::u16string &path) override;
    std::variant<std::unique_ptr<TextFileOut>, FileError>
    openOutput(const std::u16string &path) override;
    std::u16string encodingName() const override;

private:
    TextCodec codec_;
};

} // namespace vexlume
