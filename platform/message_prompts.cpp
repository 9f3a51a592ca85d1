// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_prompts.h"

#include <QMessageBox>

namespace vexlume {

namespace {

QString qt(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

} // namespace

void MessagePrompts::error(std::u16string_view title, std::u16string_view message) {
    QMessageBox::critical(parent_, qt(title), qt(message));
}

void MessagePrompts::warning(std::u16string_view title, std::u16string_view message) {
    QMessageBox::warning(parent_, qt(title), qt(message));
}

bool MessagePrompts::confirm(std::u16string_view title, std::u16string_view message) {
    return QMessageBox::question(parent_, qt(title), qt(message),
                                 QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Save;
}

} // namespace vexlume
