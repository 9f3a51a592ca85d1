// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace vexlume {

// The one language the program speaks for a user who wants these, in order of preference (as
// QLocale::uiLanguages() gives them: "pl-PL", "pl", "de"): the first one the program has a
// catalogue for, a region falling back to its language and to another region of it (pt_PT to
// pt_BR); its locale as the user named it, for the numbers. The C locale, English, where the first
// the program speaks is English or it speaks none of them.
QLocale spokenLocale(const QStringList &wanted);

// Gives the application the translations of the program, of the toolkit (its dialogs and buttons)
// and of the editor (its context menu) for the language spoken to that user alone, so that the
// window never mixes two; the translators belong to the application. Returns the locale spoken.
QLocale installTranslations(QCoreApplication &application, const QStringList &wanted);

// The languages the user wants, best first: the toolkit's list (LANGUAGE, then the messages'
// locale), but none whenever the messages' locale (LC_ALL, LC_MESSAGES or LANG, the first one
// set) is C or POSIX, as for every program of the system: LANGUAGE lists languages only for the
// others.
QStringList wantedLanguages();

} // namespace vexlume
