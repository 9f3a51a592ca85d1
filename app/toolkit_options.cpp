// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toolkit_options.h"

#include <QCoreApplication>

#include <algorithm>

namespace vexlume {

namespace {

using namespace Qt::StringLiterals;

// A row of the table: splitToolkitOptions reads name, valueName and equalsForm to tell how many
// words an option takes, and toolkitOptions reads context and description to list it in help.
struct ToolkitOption {
    QLatin1StringView name;
    QLatin1StringView valueName; // empty for an option without a value
    bool equalsForm;             // the value may follow "=" in the same word (-style=fusion)
    // Where the toolkit describes the option: the context of its translations and its words. No
    // words: an option of the toolkit's for debugging, which help does not list.
    const char *context;
    // Null for the debugging options, which toolkitOptions then leaves out of help.
    const char *description;
};

// Contexts for QCoreApplication::translate: kGui finds the toolkit's own words, and kOwn finds the
// program's words for the rows marked with QT_TRANSLATE_NOOP under the same context.
constexpr const char *kGui = "QGuiApplication";
constexpr const char *kOwn = "vexlume::ToolkitOptions";

// In the order the toolkit lists them.
constexpr ToolkitOption kOptions[] = {
    {"qmljsdebugger"_L1, "value"_L1, true, nullptr, nullptr},
    {"platform"_L1, "platformName[:options]"_L1, false, kGui,
     "QPA plugin. See QGuiApplication documentation for available options for each plugin."},
    {"platformpluginpath"_L1, "path"_L1, false, kGui, "Path to the platform plugins."},
    {"platformtheme"_L1, "theme"_L1, false, kGui, "Platform theme."},
    {"plugin"_L1, "plugin"_L1, false, kGui,
     "Additional plugins to load, can be specified multiple times."},
    {"qwindowgeometry"_L1, "geometry"_L1, false, kGui,
     "Window geometry for the main window, using the X11-syntax, like 100x100+50+50."},
    {"qwindowicon"_L1, "icon"_L1, false, kGui, "Default window icon."},
    {"qwindowtitle"_L1, "title"_L1, false, kGui, "Title of the first window."},
    {"reverse"_L1,
     {},
     false,
     kGui,
     "Sets the application's layout direction to Qt::RightToLeft (debugging helper)."},
    {"session"_L1, "session"_L1, false, kGui, "Restores the application from an earlier session."},
    {"style"_L1, "style"_L1, true, kOwn,
     QT_TRANSLATE_NOOP("vexlume::ToolkitOptions",
                       "The style of the window's controls, such as fusion.")},
    {"stylesheet"_L1, "path"_L1, true, kOwn,
     QT_TRANSLATE_NOOP("vexlume::ToolkitOptions", "A file of a style sheet for the window.")},
    {"widgetcount"_L1, {}, false, nullptr, nullptr},
    {"testability"_L1, {}, false, nullptr, nullptr},
    {"qdevel"_L1, {}, false, nullptr, nullptr},
    {"qdebug"_L1, {}, false, nullptr, nullptr},
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    {"display"_L1, "display"_L1, false, kGui, "Display name, overrides $DISPLAY."},
    {"name"_L1, "name"_L1, false, kGui, "Instance name according to ICCCM 4.1.2.5."},
    {"nograb"_L1, {}, false, kGui, "Disable mouse grabbing (useful in debuggers)."},
    {"dograb"_L1, {}, false, kGui, "Force mouse grabbing (even when running in a debugger)."},
    {"visual"_L1, "id"_L1, false, kGui, "ID of the X11 Visual to use."},
    {"geometry"_L1, "geometry"_L1, false, kGui, "Alias for --qwindowgeometry."},
    {"icon"_L1, "icon"_L1, false, kGui, "Alias for --qwindowicon."},
    {"title"_L1, "title"_L1, false, kGui, "Alias for --qwindowtitle."},
#endif
};

// A null option means the word is not the toolkit's and stays with the program; valueInside tells
// splitToolkitOptions not to take the next word as the value.
struct Match {
    const ToolkitOption *option = nullptr;
    bool valueInside = false; // given as "-name=value"
};

// The toolkit's option a word is, if it is one: "-name" or "--name", or "-name=value" for those
// the toolkit reads so.
Match toolkitOption(const QString &word, const QStringList &own) {
    if (!word.startsWith(u'-'))
        return {};
    const bool twoDashes = word.startsWith("--"_L1);
    // The name without its dashes or value: "-style=fusion" gives "style", and "--reverse" gives
    // "reverse".
    QStringView name = QStringView(word).mid(twoDashes ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    if (equals >= 0)
        name = name.left(equals);
    // With own holding "name", "--name" is left to the program, while "-name" goes on to the
    // table.
    if (twoDashes && own.contains(name))
        return {};
    const auto found =
        std::find_if(std::begin(kOptions), std::end(kOptions),
                     [&](const ToolkitOption &option) { return option.name == name; });
    // An unknown name is not matched, nor is "=" on an option the toolkit reads only as two words,
    // such as "-platform=xcb"; either way the word stays for the program's parser to meet.
    if (found == std::end(kOptions) || (equals >= 0 && !found->equalsForm))
        return {};
    if (equals < 0 && found->name == "qmljsdebugger"_L1) // read only with "="
        return {};
    return {found, equals >= 0};
}

} // namespace

// One pass in order, with the first word, the program's name, always kept for the program. An
// option with a separate value takes the next word whatever it is: ["app", "-style", "fusion",
// "--tag", "X"] splits into program ["app", "--tag", "X"] and toolkit ["-style", "fusion"].
ToolkitSplit splitToolkitOptions(const QStringList &arguments, const QStringList &own) {
    ToolkitSplit split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const Match match = i > 0 ? toolkitOption(arguments[i], own) : Match{};
        if (!match.option) {
            split.program << arguments[i];
            continue;
        }
        split.toolkit << arguments[i];
        if (match.option->valueName.isEmpty() || match.valueInside)
            continue;
        // Given last with no word after it: the loop ends here, and missingValue holds the
        // option's word for the caller to refuse.
        if (i + 1 == arguments.size())
            split.missingValue = arguments[i];
        else
            split.toolkit << arguments[++i];
    }
    return split;
}

// Rows without words, and rows named like one of the program's options, are skipped; the others
// are kept in the table's order. On X11 the toolkit's -name is thus not listed beside the
// program's --name.
QList<QCommandLineOption> toolkitOptions(const QStringList &own) {
    QList<QCommandLineOption> options;
    for (const ToolkitOption &option : kOptions) {
        if (!option.description || own.contains(option.name))
            continue;
        const QString words = QCoreApplication::translate(option.context, option.description);
        // A row without a value name becomes a flag; the others take a value shown under that
        // name.
        options << (option.valueName.isEmpty()
                        ? QCommandLineOption(option.name, words)
                        : QCommandLineOption(option.name, words, option.valueName));
    }
    return options;
}

} // namespace vexlume
