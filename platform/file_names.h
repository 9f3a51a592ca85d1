// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace vexlume {

class TextCodec;

// The program holds a file's name as its bytes decoded in the locale's encoding, as the command
// line gives it and as the file routines encode it again. Qt decodes names as UTF-8 whatever the
// locale, so names from the file dialog and from drops are brought over through their bytes. Bytes
// that are not text in the encoding become U+FFFD, which the file routines refuse rather than
// open another file. Windows names files in UTF-16, and the program takes its names as they are.
QString programFileName(const QByteArray &bytes, const TextCodec &codec);
QString programFileName(const QString &qtName, const TextCodec &codec);
// A dropped file's name, from the exact bytes of its URL.
QString programFileName(const QUrl &url, const TextCodec &codec);
// Whether a file URL names a file of this computer: no host, "localhost" or this one's name. The
// same path on another computer is another file.
bool isOnThisComputer(const QUrl &url);
QString qtFileName(const QString &programName, const TextCodec &codec);
// The program's arguments as it holds names: on Windows from the UTF-16 command line, which the
// 8-bit one would give with the characters outside the ANSI code page replaced.
QStringList programArguments(int argc, char *argv[], const TextCodec &codec);

} // namespace vexlume
