// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common_dialog.h"

#include "platform/file_names.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace vexlume {

QString startingFolder(const QString &folder) {
    // A program started from a shortcut works in its own folder (under Program Files, which a
    // user may not write): the user's documents stand in for it.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const bool ownFolder = QFileInfo(folder) == QFileInfo(QCoreApplication::applicationDirPath());
    // The documents folder replaces the given one only when the given one is the program's own
    // folder and the documents folder exists. Otherwise Qt's choice stays.
    return ownFolder && QFileInfo(documents).isDir() ? documents : folder;
}

QStringList nameFilters(const QString &filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Entries are read in pairs: "Scripts|*.cfg|All" gives "Scripts (*.cfg)" and "All (All)". A
    // pair whose pattern is empty is dropped.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString &label = parts[i];
        const QString &pattern = i + 1 < parts.size() ? parts[i + 1] : label;
        if (!pattern.isEmpty())
            filters << QStringLiteral("%1 (%2)").arg(label, pattern);
    }
    return filters;
}

bool CommonDialog::run(QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent_, QString::fromStdU16String(DialogTitle));
    dialog.setAcceptMode(mode);
    // Open takes only a file that exists, and Save takes any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters(QString::fromStdU16String(Filter)));
    // A name already held opens the dialog on that file. Without one, startingFolder picks the
    // folder.
    if (!FileName.empty())
        dialog.selectFile(qtFileName(QString::fromStdU16String(FileName), codec_));
    else
        dialog.setDirectory(startingFolder(dialog.directory().absolutePath()));
    // Cancelling, or accepting with nothing selected, leaves FileName as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // Only the first selected file is kept, turned into the program's form of a name with the same
    // codec.
    FileName = programFileName(dialog.selectedFiles().constFirst(), codec_).toStdU16String();
    return true;
}

} // namespace vexlume
