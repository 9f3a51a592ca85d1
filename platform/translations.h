// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QLocale;

namespace vexlume {

// Gives the application the translations of the toolkit (its dialogs and buttons), of the editor
// (its context menu) and of the program itself for the language of the locale, each one there is;
// the translators belong to the application. The C and POSIX locales keep the English.
void installTranslations(QCoreApplication &application, const QLocale &locale);

} // namespace vexlume
