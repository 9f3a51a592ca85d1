// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/text_files.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#ifndef S_ISSOCK
#define S_ISSOCK(mode) false // MinGW's headers lack it: Windows lists no socket among files
#endif
#else
#include <unistd.h>
#endif

namespace vexlume {

inline FileError systemError(int code) {
    return {FileError::Kind::System, qt_error_string(code).toStdU16String()};
}

// Only a regular file holds a script, and only a regular file is replaced: a device such as
// /dev/zero never ends, a named pipe that nothing writes to would hold the window for good, and
// either replaced by a file would break whatever uses it.
inline FileStatus notAFile(mode_t mode) {
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return FileError{FileError::Kind::Folder, {}};
    if (S_ISFIFO(mode))
        return FileError{FileError::Kind::NamedPipe, {}};
    if (S_ISSOCK(mode))
        return FileError{FileError::Kind::Socket, {}};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileError{FileError::Kind::Device, {}};
    return FileError{FileError::Kind::Special, {}};
}

// Writes all of the bytes to a descriptor. A short count is followed up: the next write then fails
// with the reason, such as a full disk, that cut the first one short.
inline FileStatus writeAll(int fd, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
#ifdef _WIN32
        const auto written =
            ::_write(fd, bytes.data(), unsigned(std::min<qsizetype>(bytes.size(), 1 << 30)));
#else
        const auto written = ::write(fd, bytes.data(), std::size_t(bytes.size()));
#endif
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return systemError(errno);
        if (written == 0)
            return FileError{FileError::Kind::NoRoom, {}};
        bytes = bytes.sliced(written);
    }
    return std::nullopt;
}

} // namespace vexlume
