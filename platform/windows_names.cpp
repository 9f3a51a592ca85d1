// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows_names.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace vexlume {

QString windowsDeviceName(const QString &path) {
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QString name = path.mid(slash + 1);
    if (slash < 0 && name.size() > 1 && name[1] == QLatin1Char(':'))
        name = name.mid(2); // a drive's working folder: "C:nul"
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    while (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(':')))
        name.chop(1);
    name = name.toUpper();
    static const QStringList devices = [] {
        QStringList names{QStringLiteral("NUL"),    QStringLiteral("CON"),
                          QStringLiteral("PRN"),    QStringLiteral("AUX"),
                          QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        for (char digit = '1'; digit <= '9'; ++digit) {
            names << QStringLiteral("COM") + QLatin1Char(digit);
            names << QStringLiteral("LPT") + QLatin1Char(digit);
        }
        return names;
    }();
    return devices.contains(name) ? name : QString();
}

QString windowsSystemName(const QString &path) {
    const QString native = QDir::toNativeSeparators(path);
    constexpr qsizetype kLimit = 260 - 14; // room for the name of a file made beside it
    const QString longForm = QStringLiteral("\\\\?\\");
    if (native.size() < kLimit || native.startsWith(longForm))
        return native;
    // The long form is taken as it stands: whole, with no "." or ".." left in it.
    const QString full =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (full.startsWith(QStringLiteral("\\\\"))) // \\server\share
        return longForm + QStringLiteral("UNC") + full.mid(1);
    return longForm + full;
}

} // namespace vexlume
