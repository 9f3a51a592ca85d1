// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vexlume {

void installTranslations(QCoreApplication &application, const QLocale &locale) {
    if (locale.language() == QLocale::C)
        return;
    const QString toolkit = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The program's own are built into it (translations/CMakeLists.txt).
    const std::pair<QString, QString> catalogues[] = {
        {QStringLiteral("qtbase"), toolkit},
        {QStringLiteral("qscintilla"), toolkit},
        {QStringLiteral("vexlume"), QStringLiteral(":/i18n")}};
    for (const auto &[name, folder] : catalogues) {
        auto *translator = new QTranslator(&application);
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

QLocale messagesLocale() {
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        if (name == u"C" || name == u"POSIX" || name.startsWith(u"C."))
            return QLocale::c();
        break;
    }
    return QLocale();
}

} // namespace vexlume
