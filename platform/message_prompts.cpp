// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_prompts.h"

#include "platform/qt_strings.h"

#include <QApplication>
#include <QMessageBox>

namespace vexlume {

void MessagePrompts::error(std::u16string_view title, std::u16string_view message) {
    QMessageBox::critical(parent_, qtString(title), qtString(message));
}

void MessagePrompts::warning(std::u16string_view title, std::u16string_view message) {
    QMessageBox::warning(parent_, qtString(title), qtString(message));
}

void MessagePrompts::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool MessagePrompts::confirm(std::u16string_view title, std::u16string_view message) {
    return QMessageBox::question(parent_, qtString(title), qtString(message),
                                 QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Save;
}

} // namespace vexlume
