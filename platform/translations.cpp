// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace vexlume {

namespace {

// Texts of the toolkit and of the editor that their catalogues lack in some of the program's
// languages (the editor's context menu, --help's own options); the program's catalogues carry
// them, and are asked first.
[[maybe_unused]] const char *const kToolkitTexts[] = {
    QT_TRANSLATE_NOOP("QsciScintilla", "&Undo"),
    QT_TRANSLATE_NOOP("QsciScintilla", "&Redo"),
    QT_TRANSLATE_NOOP("QsciScintilla", "Cu&t"),
    QT_TRANSLATE_NOOP("QsciScintilla", "&Copy"),
    QT_TRANSLATE_NOOP("QsciScintilla", "&Paste"),
    QT_TRANSLATE_NOOP("QsciScintilla", "Delete"),
    QT_TRANSLATE_NOOP("QsciScintilla", "Select All"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
};

// The program's own catalogues are built into it (translations/CMakeLists.txt).
const QString kOwnFolder = QStringLiteral(":/i18n");

// The languages the program has a catalogue for: "de", "pt_BR" …
QStringList spokenLanguages() {
    QStringList names;
    for (const QString &file : QDir(kOwnFolder).entryList({QStringLiteral("vexlume_*.qm")}))
        names << file.mid(8, file.size() - 8 - 3);
    return names;
}

// The catalogue the program speaks for one wanted language ("pt-PT"), if there is one.
QString spokenFor(const QString &wanted, const QStringList &spoken) {
    const QLocale locale(wanted);
    if (locale.language() == QLocale::C)
        return {};
    const QString language = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    const QString regional = language + u'_' + QLocale::territoryToCode(locale.territory());
    for (const QString &name : {regional, language})
        if (spoken.contains(name))
            return name;
    for (const QString &name : spoken)
        if (name.startsWith(language + u'_'))
            return name;
    return {};
}

} // namespace

QLocale spokenLocale(const QStringList &wanted) {
    const QStringList spoken = spokenLanguages();
    for (const QString &language : wanted) {
        if (QLocale(language).language() == QLocale::English)
            break;
        if (!spokenFor(language, spoken).isEmpty())
            return QLocale(language);
    }
    return QLocale::c();
}

QLocale installTranslations(QCoreApplication &application, const QStringList &wanted) {
    const QLocale locale = spokenLocale(wanted);
    if (locale.language() == QLocale::C)
        return locale;
    const QString language = spokenFor(locale.name(), spokenLanguages());
    const QString toolkit = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const std::pair<QString, QString> catalogues[] = {{QStringLiteral("qtbase"), toolkit},
                                                      {QStringLiteral("qscintilla"), toolkit},
                                                      {QStringLiteral("vexlume"), kOwnFolder}};
    for (const auto &[name, folder] : catalogues) {
        auto *translator = new QTranslator(&application);
        // Debian names some of the editor's in lower case (qscintilla_pt_br); a regional
        // catalogue missing, the language's own (qtbase_de for de_AT) — never another language's.
        bool loaded = false;
        for (const QString &file : {name + u'_' + language, name + u'_' + language.toLower(),
                                    name + u'_' + language.section(u'_', 0, 0)})
            if ((loaded = translator->load(file, folder)))
                break;
        if (loaded)
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    return locale;
}

QStringList wantedLanguages() {
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        if (name == u"C" || name == u"POSIX" || name.startsWith(u"C."))
            return {};
        break;
    }
    return QLocale::system().uiLanguages();
}

} // namespace vexlume
