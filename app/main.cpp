// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "generated/version.h"
#include "platform/desktop_services.h"
#include "ui/form1.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

using namespace vexlume;

namespace {

QStringList argumentsOf(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The parser names the program from the application object, which help and version answer
// without.
QString usage(const QCommandLineParser &parser) {
    return parser.helpText().replace(QStringLiteral("<executable_name>"),
                                     QCoreApplication::applicationName());
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes flashing-name scripts for the game's console."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // Help and version are answered before the window system is needed, so they work without a
    // display.
    parser.parse(argumentsOf(argc, argv));
    const bool helpWanted = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    if (helpWanted || parser.isSet(version)) {
        print(stdout, helpWanted
                          ? usage(parser)
                          : QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                          QCoreApplication::applicationVersion()));
        return 0;
    }

    QApplication app(argc, argv); // takes the toolkit's own options out of the arguments
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString error =
            parser.errorText().isEmpty()
                ? QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first()
                : parser.errorText();
        print(stderr, error + QLatin1Char('\n') + usage(parser));
        return 2;
    }
    Form1 form(desktopFileServices);
    form.show();
    return app.exec();
}
