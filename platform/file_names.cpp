// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_names.h"

#include "platform/text_codec.h"

#include <QFile>

namespace vexlume {

QString programFileName(const QByteArray &bytes, const TextCodec &codec) {
    return codec.decode(bytes).text;
}

QString programFileName(const QString &qtName, const TextCodec &codec) {
    // A U+FFFD from Qt stands for bytes that are lost; it stays, to be refused.
    return programFileName(QFile::encodeName(qtName), codec);
}

QString programFileName(const QUrl &url, const TextCodec &codec) {
#ifndef Q_OS_UNIX
    return programFileName(url.toLocalFile(), codec);
#endif
    const QByteArray path =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return programFileName(path, codec);
}

QString qtFileName(const QString &programName, const TextCodec &codec) {
    return QFile::decodeName(codec.encode(programName).bytes);
}

} // namespace vexlume
