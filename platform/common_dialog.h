// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_dialog.h"
#include "platform/text_codec.h"

#include <QFileDialog>

class QWidget;

namespace vexlume {

// The window's file dialog, on Qt's QFileDialog.
class CommonDialog final : public FileDialog {
public:
    explicit CommonDialog(QWidget *parent, TextCodec codec = TextCodec::forLocale())
        : parent_(parent)
        , codec_(std::move(codec)) {}

    bool ShowOpen() override { return run(QFileDialog::AcceptOpen); }
    bool ShowSave() override { return run(QFileDialog::AcceptSave); }

private:
    bool run(QFileDialog::AcceptMode mode);

    QWidget *parent_;
    const TextCodec codec_; // of the names the program holds (platform/file_names.h)
};

// Where the dialog opens while it has no file name, from the folder Qt chose (the last one a
// dialog went to, else the working folder): the user's documents in place of the program's own
// folder, where a shortcut starts it.
QString startingFolder(const QString &folder);

// "label|pattern|label|pattern" as Qt name filters ("label (pattern)"); a lone last entry is
// both the label and the pattern.
QStringList nameFilters(const QString &filter);

} // namespace vexlume
