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

// The locale of the program's messages: the toolkit's idea of the user's locale, but the plain C
// one whenever the messages' locale (LC_ALL, LC_MESSAGES or LANG, the first one set) is C or
// POSIX, as for every program of the system: LANGUAGE lists languages only for the others.
QLocale messagesLocale();

} // namespace vexlume
