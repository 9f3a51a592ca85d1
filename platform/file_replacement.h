// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/text_files.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace vexlume {

class TextCodec;

// A file written beside the one it replaces, under a short name of its own, and put in the old
// one's place only once it is whole and on disk. The new file keeps the old one's owner, group,
// permissions and extended attributes; a file with more than one name (hard links) is written in
// place instead, so that every name sees the new text, with the old bytes in a backup beside it
// until the new ones are on disk. A symbolic link stays: the file it names is replaced. Until
// commit() succeeds the old file is as it was, and the new one goes when this object does, or when
// the program is ended by SIGTERM, SIGINT or SIGHUP.
class FileReplacement {
public:
    virtual ~FileReplacement() = default;

    // target: the file's name as the system takes it; the codec shows names in messages.
    static FileResult<std::unique_ptr<FileReplacement>> open(const QByteArray &target,
                                                             const TextCodec &codec);

    // Writes all of the bytes, following up a short count, or returns why it could not.
    virtual FileStatus write(QByteArrayView bytes) = 0;
    // Puts the new file in place, or returns why it could not; the old file is then as it was. An
    // error that is saved() tells what went wrong once the new file was in place.
    virtual FileStatus commit() = 0;
};

} // namespace vexlume
