// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

#include <optional>

namespace vexlume {

// The options the toolkit takes out of the arguments itself as the window starts (QApplication's,
// QGuiApplication's and, on X11, its platform plugin's), with one dash or two. The list is fixed
// and documented by the toolkit, so a word that is none of them and none of the program's can be
// refused before any window system is needed.
struct ToolkitSplit {
    QStringList program;                 // the arguments left for the program, its own name first
    QStringList toolkit;                 // the toolkit's options and their values
    std::optional<QString> missingValue; // an option of the toolkit's given last, without its value
};
// Where the toolkit has an option of one of the program's names (own), the program's is the word
// with two dashes (--name), the toolkit's the word with one (-name).
ToolkitSplit splitToolkitOptions(const QStringList &arguments, const QStringList &own);

// The toolkit's options as --help-all lists them, in the toolkit's own words where it has them;
// none of the program's names.
QList<QCommandLineOption> toolkitOptions(const QStringList &own);

} // namespace vexlume
