#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ui_language.h"
#include "i18n/translations.h"

namespace parlio {
namespace {

constexpr std::string_view kProgram = "parlio";

// The toolkit's own options, taken by the application object itself: with a value, and without.
constexpr std::array kToolkitOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
constexpr std::array kToolkitOptionsAlone{"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Platforms that show windows without an X or Wayland display.
constexpr std::array kDisplaylessPlatforms{"offscreen", "minimal", "minimalegl",  "vnc",
                                           "linuxfb",   "eglfs",   "vkkhrdisplay"};

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

}  // namespace

CommandLineOutcome ParseCommandLine(const QStringList& arguments, const std::string& version) {
    QCommandLineParser parser;
    // "-platform xcb" is one option, as the toolkit reads it, not six letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The program's own texts are translated in the context "CommandLine"; the parser's headings
    // ("Usage:", "Options:") and its complaints come from Qt's translations.
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Shows a quotation from your own file from time to time, from the tray."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption showVersion(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(showVersion);
    for (const char* name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitOptionsAlone) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The parser leaves a placeholder where the program's name goes when there is no
    // application object yet.
    auto usage = [&parser] {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QString::fromLatin1(kProgram));
        return Utf8(text);
    };

    CommandLineOutcome outcome;
    const bool parsed = parser.parse(arguments.isEmpty() ? QStringList{QString()} : arguments);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString problem =
            parsed ? QCoreApplication::translate("CommandLine", "Unknown argument '%1'.")
                         .arg(parser.positionalArguments()[0])
                   : parser.errorText();
        outcome.run = false;
        outcome.exitCode = kExitBadUsage;
        outcome.err = std::string(kProgram) + ": " + Utf8(problem) + "\n" + usage();
    } else if (parser.isSet(help)) {
        outcome.run = false;
        outcome.out = usage();
    } else if (parser.isSet(showVersion)) {
        outcome.run = false;
        outcome.out = std::string(kProgram) + " " + version + "\n";
    }
    return outcome;
}

std::optional<std::string> MissingDisplay(const std::function<const char*(const char*)>& getenv) {
    if (IsSet(getenv("DISPLAY")) || IsSet(getenv("WAYLAND_DISPLAY")))
        return std::nullopt;
    // QT_QPA_PLATFORM is a list of platforms tried in turn, each with options after a colon.
    if (const char* platforms = getenv("QT_QPA_PLATFORM"); IsSet(platforms)) {
        for (const QString& entry : QString::fromLocal8Bit(platforms).split(QLatin1Char(';'))) {
            const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
            for (const char* displayless : kDisplaylessPlatforms) {
                if (name == QLatin1String(displayless))
                    return std::nullopt;
            }
        }
    }
    return std::string(kProgram) +
           ": no graphical display to show the quotations on (neither DISPLAY nor "
           "WAYLAND_DISPLAY is set)";
}

std::optional<int> EndBeforeWindows(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLineOutcome outcome = ParseCommandLine(arguments, PARLIO_VERSION);
    if (!outcome.run) {
        // The answer is given in the user's language. Translations need an application object;
        // a plain one, made only when the program ends here, needs no display. It is named
        // after the program, whose name the parser then writes into the usage line.
        int appArgc = 1;
        std::string appName(kProgram);
        char* appArgv[] = {appName.data(), nullptr};
        QCoreApplication app(appArgc, appArgv);
        InstallTranslations(app, ChooseUiLanguage(LocaleEnvironmentOfProcess()));
        outcome = ParseCommandLine(arguments, PARLIO_VERSION);
    }
    std::fputs(outcome.out.c_str(), stdout);
    std::fputs(outcome.err.c_str(), stderr);
    if (!outcome.run)
        return outcome.exitCode;
    if (const auto missing = MissingDisplay([](const char* name) { return std::getenv(name); })) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return kExitNoDisplay;
    }
    return std::nullopt;
}

}  // namespace parlio
