// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toolkit_options.h"
#include "files/create_command.h"
#include "files/messages.h"
#include "generated/version.h"
#include "platform/console.h"
#include "platform/desktop_services.h"
#include "platform/file_names.h"
#include "platform/process_defaults.h"
#include "platform/qt_strings.h"
#include "platform/text_codec.h"
#include "platform/text_files_qt.h"
#include "platform/translations.h"
#include "script/colour_patterns.h"
#include "script/script_options.h"
#include "ui/form1.h"
#include "ui/start_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <variant>

using namespace vexlume;

namespace {

using namespace Qt::StringLiterals;

// The text as a console shows it, or in the locale's encoding; the messages' curly quotes,
// guillemets, ellipsis and no-break spaces, where the encoding has none, in plain ASCII rather
// than as "?".
void print(std::FILE *stream, QString text) {
    static constexpr std::pair<char16_t, QLatin1StringView> kPlain[] = {
        {u'\u201c', "\""_L1},  {u'\u201d', "\""_L1}, {u'\u2018', "'"_L1},  {u'\u2019', "'"_L1},
        {u'\u201e', "\""_L1},  {u'\u201a', "'"_L1},  {u'\u2013', "-"_L1},  {u'\u2014', "-"_L1},
        {u'\u2026', "..."_L1}, {u'\u00ab', "\""_L1}, {u'\u00bb', "\""_L1}, {u'\u2039', "'"_L1},
        {u'\u203a', "'"_L1},   {u'\u00a0', " "_L1},  {u'\u202f', " "_L1}};
    if (writeToConsole(stream, text))
        return;
    const TextCodec codec = TextCodec::forLocale();
    for (const auto &[typeset, plain] : kPlain)
        if (text.contains(QChar(typeset)) && codec.encode(QStringView(&typeset, 1)).lost)
            text.replace(QChar(typeset), plain);
    std::fputs(codec.encode(text).bytes.constData(), stream);
}

// A message of the command line, on a line of its own after the program's name.
void say(const QString &message) {
    print(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), message));
}

// Starts the toolkit's window system; without one (no display, or one that cannot be reached)
// says so in one line and ends the program, instead of the toolkit's own abort. The messages are
// worded before, while the translations are at hand: none is while the application starts.
class WindowSystemStart {
public:
    WindowSystemStart() {
        unreachableMessage() =
            qtString(messages::cannotConnect(qEnvironmentVariable("DISPLAY").toStdU16String()));
        failedMessage() = qtString(messages::windowSystemFailed(u"%1"));
        previous_ = qInstallMessageHandler(&WindowSystemStart::handle);
    }
    ~WindowSystemStart() {
        qInstallMessageHandler(previous_);
        for (const auto &[type, context, message] : held())
            previous_(
                type,
                QMessageLogContext(context.file, context.line, context.function, context.category),
                message);
        held().clear();
    }

private:
    struct Held {
        QtMsgType type;
        struct {
            const char *file, *function, *category;
            int line;
        } context;
        QString message;
    };
    static std::vector<Held> &held() {
        static std::vector<Held> messages;
        return messages;
    }
    static QString &unreachableMessage() {
        static QString message;
        return message;
    }
    static QString &failedMessage() {
        static QString message;
        return message;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtFatalMsg) {
            say(whyNoWindow(text));
            std::_Exit(1);
        }
        held().push_back(
            {type, {context.file, context.function, context.category, context.line}, text});
    }
    // The display when the toolkit could not reach it; otherwise the toolkit's own reason (a
    // platform plugin missing, and those there are), told on one line.
    static QString whyNoWindow(const QString &fatal) {
        const auto category = [](const Held &message, const char *name) {
            return message.context.category && std::strcmp(message.context.category, name) == 0;
        };
        // The start fails after the X11 plugin spoke only where it could not reach its display.
        const bool unreachable = std::any_of(
            held().begin(), held().end(), [&](const Held &m) { return category(m, "qt.qpa.xcb"); });
        if (unreachable)
            return unreachableMessage();
        QStringList reasons;
        for (const Held &message : held())
            if (category(message, "qt.qpa.plugin") &&
                (message.type == QtWarningMsg || message.type == QtCriticalMsg))
                reasons << message.message;
        // The first paragraph is the toolkit's advice to reinstall; the rest lists the plugins.
        QStringList paragraphs = fatal.split(u"\n\n"_s, Qt::SkipEmptyParts);
        if (paragraphs.size() > 1)
            paragraphs.removeFirst();
        reasons << paragraphs;
        for (QString &reason : reasons) {
            reason = reason.simplified();
            if (!reason.endsWith(u'.'))
                reason += u'.';
        }
        return failedMessage().arg(reasons.join(u' '));
    }

    QtMessageHandler previous_ = nullptr;
};

// The arguments as the program holds file names (platform/file_names.h); Qt's own would be UTF-8
// whatever the locale.
QStringList argumentsOf(int argc, char *argv[]) {
    return programArguments(argc, argv, TextCodec::forLocale());
}

// The command line: the window's options, and those of a script made without it. Its texts are
// in the user's language; the options' names and the default values are the same in every one.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The toolkit's own words for the options it would add itself, from its own translations.
    static QString toolkitWords(const char *text) {
        const char *context = "QCommandLineParser";
        return QCoreApplication::translate(context, text);
    }

    QCommandLineParser parser;
    // Not the parser's own, whose --help-all asks the started toolkit for its options: help is
    // answered without one.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            toolkitWords("Displays help on commandline options.")};
    QCommandLineOption helpAll{QStringLiteral("help-all"),
                               toolkitWords("Displays help including Qt specific options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               toolkitWords("Displays version information.")};
    QCommandLineOption create{QStringLiteral("create"),
                              tr("Write a script without opening the window: what Create script "
                                 "and Save As write from an empty editor.")};
    const ScriptOptions defaults = defaultOptions();
    QCommandLineOption tag{QStringLiteral("tag"),
                           tr("The clan tag (%1).").arg(qtString(defaults.clanTag)),
                           QStringLiteral("T")};
    QCommandLineOption name{QStringLiteral("name"),
                            tr("The name (%1).").arg(qtString(defaults.name)), QStringLiteral("N")};
    QCommandLineOption steps{
        QStringLiteral("steps"),
        tr("The number of steps, -32768 to 32767 (%1).").arg(qtString(defaults.steps)),
        QStringLiteral("S")};
    QCommandLineOption wait{QStringLiteral("wait"),
                            tr("The wait of each step (%1).").arg(qtString(defaults.wait)),
                            QStringLiteral("W")};
    QCommandLineOption output{QStringLiteral("output"),
                              tr("The file to write; standard output without it or with -."),
                              QStringLiteral("FILE")};
    QCommandLineOption pattern{QStringLiteral("pattern"),
                               tr("Colour every name by a pattern, as Colour names does: cycle, "
                                  "wave, sweep or random."),
                               QStringLiteral("PATTERN")};
    QCommandLineOption colours{{QStringLiteral("colours"), QStringLiteral("colors")},
                               tr("The colour digits of the pattern, in order (1234567)."),
                               QStringLiteral("DIGITS")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            tr("For the random pattern: the same seed gives the same script (a "
                               "seed of its own)."),
                            QStringLiteral("N")};

    QCommandLineOption fit{QStringLiteral("fit"),
                           tr("Choose the wait that makes the script last this long, as Play "
                              "times it, without going over."),
                           QStringLiteral("SECONDS")};
    QCommandLineOption fps{QStringLiteral("fps"),
                           tr("The frames per second the game runs at, for --fit (60)."),
                           QStringLiteral("N")};

    CommandLine() { describe(parser, false); }

    QList<QCommandLineOption> options() const {
        return {help, helpAll, version, create,  tag,  name, steps,
                wait, output,  pattern, colours, seed, fit,  fps};
    }
    QStringList ownNames() const {
        QStringList names;
        for (const QCommandLineOption &option : options())
            names << option.names();
        return names;
    }
    // The program's options, and with all the toolkit's after them.
    void describe(QCommandLineParser &described, bool all) const {
        described.setApplicationDescription(
            tr("Writes flashing-name scripts for the game's console."));
        described.addOptions(options());
        if (all)
            described.addOptions(toolkitOptions(ownNames()));
        described.addPositionalArgument(QStringLiteral("FILE"),
                                        tr("Files to open, as File > Open does."),
                                        QStringLiteral("[FILE...]"));
    }

    // The parser names the program by the path it was started with; the user knows it by its
    // name.
    QString usage(bool all) const {
        QCommandLineParser shown;
        describe(shown, all);
        const QString called = QCoreApplication::arguments().constFirst();
        QString text = shown.helpText();
        if (const qsizetype at = text.indexOf(called); at >= 0)
            text.replace(at, called.size(), QCoreApplication::applicationName());
        return text;
    }
    // The error, and where to read more, as command-line tools tell a word they do not take.
    static int refuse(const QString &error) {
        say(error);
        print(stderr,
              qtString(messages::tryHelp(QCoreApplication::applicationName().toStdU16String())) +
                  QLatin1Char('\n'));
        return CommandResult::BadArguments;
    }
    // The words of the command line read, the toolkit's own set aside for it; a status when the
    // program is to end with one (a word refused, help or the version answered).
    std::optional<int> read(const QStringList &arguments) {
        const ToolkitSplit split = splitToolkitOptions(arguments, ownNames());
        if (split.missingValue)
            return refuse(toolkitWords("Missing value after '%1'.").arg(*split.missingValue));
        bool understood = parser.parse(split.program);
        // --create starts no toolkit to take them: with it they are words it does not know.
        if (understood && parser.isSet(create) && !split.toolkit.isEmpty())
            understood = parser.parse(arguments);
        if (!understood)
            return refuse(parser.errorText());
        if (parser.isSet(help) || parser.isSet(helpAll)) {
            print(stdout, usage(parser.isSet(helpAll)));
            return 0;
        }
        if (parser.isSet(version)) {
            print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                        QCoreApplication::applicationVersion()));
            return 0;
        }
        if (!parser.isSet(create) && anyScriptOption())
            return refuse(qtString(messages::scriptOptionsNeedCreate()));
        return std::nullopt;
    }
    // The option fields, each taken from the window's defaults when not given.
    ScriptOptions scriptOptions() const {
        ScriptOptions options = defaults;
        const auto take = [this](const QCommandLineOption &option, std::u16string &field) {
            if (parser.isSet(option))
                field = parser.value(option).toStdU16String();
        };
        take(tag, options.clanTag);
        take(name, options.name);
        take(steps, options.steps);
        take(wait, options.wait);
        return options;
    }
    // Why a value is not the text it was meant to be: bytes that are not text in the locale's
    // encoding, which arrive as U+FFFD. File names are the file routines' to refuse.
    std::optional<QString> notText() const {
        for (const QCommandLineOption *option :
             {&tag, &name, &steps, &wait, &pattern, &colours, &seed, &fit, &fps}) {
            const QString value = parser.value(*option);
            if (value.contains(QChar::ReplacementCharacter))
                return qtString(messages::notText(option->names().constFirst().toStdU16String(),
                                                  value.toStdU16String(),
                                                  TextCodec::forLocale().name().toStdU16String()));
        }
        return std::nullopt;
    }
    bool anyScriptOption() const {
        return parser.isSet(tag) || parser.isSet(name) || parser.isSet(steps) ||
               parser.isSet(wait) || parser.isSet(output) || parser.isSet(pattern) ||
               parser.isSet(colours) || parser.isSet(seed) || parser.isSet(fit) ||
               parser.isSet(fps);
    }
    // The options, with the wait --fit chooses; or why it cannot choose one.
    std::variant<ScriptOptions, QString> fittedOptions() const {
        if (!parser.isSet(fit)) {
            if (parser.isSet(fps))
                return qtString(messages::frameRateNeedsFit());
            return scriptOptions();
        }
        if (parser.isSet(wait))
            return qtString(messages::fitOrWait());
        auto fitted = optionsToFit(scriptOptions(), parser.value(fit).toStdU16String(),
                                   parser.isSet(fps) ? parser.value(fps).toStdU16String() : u"60");
        if (auto *error = std::get_if<std::u16string>(&fitted))
            return qtString(*error);
        return std::get<ScriptOptions>(std::move(fitted));
    }
    // The pattern to colour the names by, if any; or why the options cannot give one.
    std::variant<std::optional<PatternOptions>, QString> patternOptions() const {
        if (!parser.isSet(pattern)) {
            if (parser.isSet(colours) || parser.isSet(seed))
                return qtString(messages::patternOptionsNeedPattern());
            return std::nullopt;
        }
        PatternOptions options;
        const QString named = parser.value(pattern);
        const std::optional<ColourPattern> found = patternNamed(named.toStdU16String());
        if (!found)
            return qtString(messages::unknownPattern(named.toStdU16String()));
        options.pattern = *found;
        if (parser.isSet(colours)) {
            const QString digits = parser.value(colours);
            const bool valid =
                !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                                 [](QChar c) { return c >= u'0' && c <= u'9'; });
            if (!valid)
                return qtString(messages::notColours(digits.toStdU16String()));
            options.colours = digits.toStdU16String();
        }
        if (parser.isSet(seed)) {
            if (options.pattern != ColourPattern::Random)
                return qtString(messages::seedNeedsRandom());
            // Digits alone: the number reader would also take spaces around it and a sign.
            const QString text = parser.value(seed);
            const bool digits =
                !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                               [](QChar c) { return c >= u'0' && c <= u'9'; });
            bool whole = false;
            const qulonglong value = digits ? text.toULongLong(&whole) : 0;
            if (!whole || value > 0xFFFFFFFFu)
                return qtString(messages::notASeed(text.toStdU16String()));
            options.seed = std::uint32_t(value);
        } else {
            options.seed = std::random_device{}();
        }
        return options;
    }
};

// --create: no window, no display; the script goes to the file or to standard output, or to a
// descriptor of those the program was started with.
int createWithoutWindow(const CommandLine &line, std::vector<int> started) {
    if (!line.parser.positionalArguments().isEmpty())
        return line.refuse(qtString(messages::createOpensNoFiles(
            line.parser.positionalArguments().first().toStdU16String())));
    if (const std::optional<QString> error = line.notText())
        return line.refuse(*error);
    const auto pattern = line.patternOptions();
    if (const auto *error = std::get_if<QString>(&pattern))
        return line.refuse(*error);
    const auto options = line.fittedOptions();
    if (const auto *error = std::get_if<QString>(&options))
        return line.refuse(*error);
    QtTextFiles files(TextCodec::forLocale(), std::move(started));
    const std::optional<std::u16string> output =
        line.parser.isSet(line.output) && line.parser.value(line.output) != u"-"
            ? std::optional(line.parser.value(line.output).toStdU16String())
            : std::nullopt; // "-" is standard output, as for most commands
    const CommandResult result =
        createScriptFile(std::get<ScriptOptions>(options),
                         std::get<std::optional<PatternOptions>>(pattern), output, files);
    if (result.status == CommandResult::BadArguments)
        return line.refuse(qtString(result.message));
    if (result.status != CommandResult::Success)
        say(qtString(result.message));
    return result.status;
}

} // namespace

int main(int argc, char *argv[]) {
    ignoreTheFileSizeSignal();
    // Before anything opens descriptors of its own: only these may be named for --output.
    std::vector<int> started = openDescriptors();
    reachTheParentConsole();
    // The locale's encoding decodes the arguments before the toolkit would set the locale.
    std::setlocale(LC_ALL, "");
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));

    // Help, version and --create are answered before the window system is needed, so they work
    // without a display, in the user's language: an application without a window holds the
    // translations until then.
    auto early = std::make_unique<QCoreApplication>(argc, argv);
    // The numbers the player reads follow the language spoken, as the words do.
    QLocale::setDefault(installTranslations(*early, wantedLanguages()));
    CommandLine line;
    if (const std::optional<int> status = line.read(argumentsOf(argc, argv)))
        return *status;
    if (line.parser.isSet(line.create))
        return createWithoutWindow(line, std::move(started));

    std::optional<WindowSystemStart> starting(std::in_place);
    early.reset();
    chooseWindowSystemDefaults();
    QApplication app(argc, argv); // takes the toolkit's own options out of argc and argv
    starting.reset();
    setUpWindowedApplication();
    installTranslations(app, wantedLanguages());
    Form1 form(desktopFileServices);
    form.openFilesOnceShown(line.parser.positionalArguments());
    form.show();
    return app.exec();
}
