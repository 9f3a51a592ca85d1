// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_names.h"

#include "platform/text_codec.h"

#include <QFile>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace vexlume {

QString programFileName(const QByteArray &bytes, const TextCodec &codec) {
    return codec.decode(bytes).text;
}

QString programFileName(const QString &qtName, const TextCodec &codec) {
#ifdef Q_OS_WIN
    return qtName;
#endif
    // A U+FFFD from Qt stands for bytes that are lost; it stays, to be refused.
    return programFileName(QFile::encodeName(qtName), codec);
}

QString programFileName(const QUrl &url, const TextCodec &codec) {
#ifndef Q_OS_UNIX
    // A host there makes a network path of it ("//localhost/C:/…"): this computer's is the
    // local file.
    QUrl local = url;
    if (isOnThisComputer(url))
        local.setHost({});
    return programFileName(local.toLocalFile(), codec);
#endif
    const QByteArray path =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return programFileName(path, codec);
}

bool isOnThisComputer(const QUrl &url) {
    const QString host = url.host();
    return host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0 ||
           host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

QString qtFileName(const QString &programName, const TextCodec &codec) {
#ifdef Q_OS_WIN
    return programName;
#endif
    return QFile::decodeName(codec.encode(programName).bytes);
}

QStringList programArguments(int argc, char *argv[], const TextCodec &codec) {
    QStringList arguments;
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    Q_UNUSED(codec);
    int count = 0;
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
#else
    for (int i = 0; i < argc; ++i)
        arguments << programFileName(QByteArray(argv[i]), codec);
#endif
    return arguments;
}

} // namespace vexlume
