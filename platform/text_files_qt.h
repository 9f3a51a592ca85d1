// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/text_files.h"
#include "platform/text_codec.h"

#include <vector>

namespace vexlume {

// Text files in the encoding of the user's locale, named in it too. Only regular files are read,
// and no further than the most Open reads; a file is written in full and synced to disk before it
// replaces the old one (platform/file_replacement.h).
//
// Open reads at most kMaxTextFileBytes: a larger file would hold the window up for seconds, and no
// script comes near it (32767 steps make about 1 MB).
inline constexpr std::int64_t kMaxTextFileBytes = std::int64_t{32} << 20;

// The descriptors open in this process: taken first thing in main, before the toolkit or anything
// else opens its own, they are those the program was started with.
std::vector<int> openDescriptors();

class QtTextFiles final : public TextFiles {
public:
    // A name for a descriptor (/dev/fd/N, /proc/self/fd/N) is written only for one of started.
    explicit QtTextFiles(TextCodec codec = TextCodec::forLocale(),
                         std::vector<int> started = {0, 1, 2})
        : codec_(std::move(codec))
        , started_(std::move(started)) {}

    FileResult<TextFileIn> openInput(const std::u16string &path) override;
    FileResult<std::unique_ptr<TextFileOut>> openOutput(const std::u16string &path) override;
    FileResult<std::unique_ptr<TextFileOut>> openCommandOutput(const std::u16string &path) override;
    std::unique_ptr<TextFileOut> openStandardOutput() override;
    std::int64_t maxInputBytes() const override { return kMaxTextFileBytes; }
    std::u16string encodingName() const override;

private:
    // The path as the system takes it, in the same encoding: names come in from the command line,
    // the dialog and drops as the locale's text.
    FileResult<QByteArray> systemName(const std::u16string &path) const;

    TextCodec codec_;
    std::vector<int> started_;
};

} // namespace vexlume
