// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace vexlume {

class TextCodec;

// The program holds a file's name as its bytes decoded in the locale's encoding, as the command
// line gives it and as the file routines encode it again. Qt decodes names as UTF-8 whatever the
// locale, so names from the file dialog and from drops are brought over through their bytes. Bytes
// that are not text in the encoding become U+FFFD, which the file routines refuse rather than
// open another file.
QString programFileName(const QByteArray &bytes, const TextCodec &codec);
QString programFileName(const QString &qtName, const TextCodec &codec);
// A dropped file's name, from the exact bytes of its URL.
QString programFileName(const QUrl &url, const TextCodec &codec);
QString qtFileName(const QString &programName, const TextCodec &codec);

} // namespace vexlume
