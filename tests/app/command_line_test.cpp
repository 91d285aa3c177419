/*
 * Tests the command-line front end of parlio. ParseCommandLine is checked for help, version, the
 * toolkit's own options and unknown words; its outcome says whether to run, which exit code to use
 * and what to print on stdout and stderr. MissingDisplay is given a fake environment lookup.
 * EndBeforeWindows is run end to end under a chosen message locale, with both output streams
 * captured.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace parlio {
namespace {

// ParseCommandLine takes the whole argument list with the program's path first, so this helper
// adds one and each case lists only the arguments. The "4.0" passed here is the version that
// --version must echo.
CommandLineOutcome Parse(QStringList words) {
    words.prepend(QStringLiteral("/usr/bin/parlio"));
    return ParseCommandLine(words, "4.0");
}

TEST(CommandLine, HelpAndVersionAnswerAndEnd) {
    for (const char* word : {"--help", "-h"}) {
        const CommandLineOutcome help = Parse({QString::fromLatin1(word)});
        EXPECT_FALSE(help.run) << word;
        EXPECT_EQ(help.exitCode, 0) << word;
        // rfind with a start of 0 looks only at position 0, so this is a prefix check on the help
        // text.
        EXPECT_EQ(help.out.rfind("Usage: parlio [options]\n", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos);
        // The toolkit's options are accepted (next test) but must not be listed in the help.
        EXPECT_EQ(help.out.find("platform"), std::string::npos) << "the toolkit's options stay out";
        EXPECT_TRUE(help.err.empty());
    }
    for (const char* word : {"--version", "-v"}) {
        const CommandLineOutcome version = Parse({QString::fromLatin1(word)});
        EXPECT_FALSE(version.run) << word;
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, "parlio 4.0\n");
    }
}

// Qt's options are let through whether the value is a separate word or joined with '=', and a
// single word such as -reverse needs no value. The run goes on and nothing is printed.
TEST(CommandLine, NothingOrTheToolkitsOwnOptionsRun) {
    for (const QStringList& words :
         {QStringList{}, QStringList{"-platform", "offscreen"}, QStringList{"-session", "1a2b"},
          QStringList{"-style=Fusion", "-reverse"}, QStringList{"--display", ":3"}}) {
        const CommandLineOutcome outcome = Parse(words);
        EXPECT_TRUE(outcome.run) << words.join(' ').toStdString();
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_TRUE(outcome.err.empty()) << outcome.err;
    }
}

// Each case pairs the words with what the error must name: a long option without its dashes, a
// short option in quotes, a stray plain word, an option given a value it does not take, and a
// toolkit option whose value is missing.
TEST(CommandLine, UnknownWordsPrintTheUsageAndEndWithTwo) {
    const struct {
        QStringList words;
        const char* named;
    } cases[] = {
        {{"--frobnicate"}, "frobnicate"}, {{"-x"}, "'x'"},
        {{"quotes.txt"}, "quotes.txt"},   {{"--help=yes"}, "help"},
        {{"-platform"}, "platform"},  // its value is missing
    };
    for (const auto& c : cases) {
        const CommandLineOutcome outcome = Parse(c.words);
        const std::string said = c.words.join(' ').toStdString();
        EXPECT_FALSE(outcome.run) << said;
        EXPECT_EQ(outcome.exitCode, kExitBadUsage) << said;
        EXPECT_TRUE(outcome.out.empty()) << said;
        // The error starts with the program's name, and the usage follows in the same stream.
        EXPECT_EQ(outcome.err.rfind("parlio: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("Usage: parlio [options]"), std::string::npos) << said;
    }
}

// The lambda stands in for getenv and returns nullptr for any name it lacks. So {} means nothing
// is set, and an empty value counts as unset. QT_QPA_PLATFORM is compared as a whole name:
// offscreen, vnc with options after the colon, and the list wayland;minimal need no display, but
// offscreenish is not offscreen, and xcb still needs DISPLAY.
TEST(CommandLine, MissingDisplayOnlyWhenNothingCanShowAWindow) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        bool missing;
    } cases[] = {
        {{}, true},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
        {{{"DISPLAY", ":0"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, false},
        {{{"QT_QPA_PLATFORM", "wayland;minimal"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}}, true},
        {{{"QT_QPA_PLATFORM", "offscreenish"}}, true},
    };
    for (const auto& c : cases) {
        const auto missing = MissingDisplay([&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        // The size of the environment marks which case failed.
        EXPECT_EQ(missing.has_value(), c.missing) << c.env.size();
        if (missing) {
            // The message must be a single line that names the DISPLAY variable.
            EXPECT_EQ(missing->find('\n'), std::string::npos) << "one line";
            EXPECT_NE(missing->find("DISPLAY"), std::string::npos);
        }
    }
}

// What main() prints before any window for the arguments after the program's name, under a
// locale of messages (LC_ALL), and the exit code it returns.
struct Printed {
    // Holds whatever EndBeforeWindows returns for these arguments.
    std::optional<int> exitCode;
    std::string out;
    std::string err;
};

// LANGUAGE is unset because it comes before LC_ALL when the language is chosen, and a value left
// in the shell would override the locale under test. LC_ALL is cleared at the end so that later
// tests start without it.
Printed PrintedUnder(const char* locale, std::vector<std::string> words) {
    ::setenv("LC_ALL", locale, 1);
    ::unsetenv("LANGUAGE");
    words.insert(words.begin(), "/usr/bin/parlio");
    std::vector<char*> argv;
    // data() gives a writable char* into each string in words. The vector is not resized after
    // this, so the pointers stay valid through the call.
    for (std::string& word : words)
        argv.push_back(word.data());
    // Like a real argv, the list ends with a null pointer, which argc does not count.
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Printed printed;
    printed.exitCode = EndBeforeWindows(static_cast<int>(words.size()), argv.data());
    printed.out = testing::internal::GetCapturedStdout();
    printed.err = testing::internal::GetCapturedStderr();
    ::unsetenv("LC_ALL");
    return printed;
}

// The English help is compared in full. Each translation is checked by its opening lines and the
// help option's line.
TEST(CommandLine, HelpSpeaksTheUsersLanguageAndEnglishStaysAsItWas) {
    const Printed english = PrintedUnder("C.UTF-8", {"--help"});
    EXPECT_EQ(english.exitCode, 0);
    EXPECT_EQ(english.out,
              "Usage: parlio [options]\n"
              "Shows a quotation from your own file from time to time, from the tray.\n"
              "\n"
              "Options:\n"
              "  -h, --help     Show this help and exit.\n"
              "  -v, --version  Show the version and exit.\n");

    // The parser's headings from Qt's translations, the program's lines from its own.
    const struct {
        const char* locale;
        const char* usage;
        const char* description;
        const char* helpOption;
    } cases[] = {
        {"de_DE.UTF-8", "Aufruf: parlio [Optionen]", "Zeigt ab und zu ein Zitat",
         "-h, --help     Diese Hilfe zeigen und beenden."},
        {"fr_FR.UTF-8", "Utilisation : parlio [options]", "Affiche de temps en temps",
         "-h, --help     Afficher cette aide et quitter."},
        {"es_ES.UTF-8", "Uso: parlio [opciones]", "Muestra de vez en cuando",
         "-h, --help     Mostrar esta ayuda y salir."},
        {"ru_RU.UTF-8", "Использование: parlio [параметры]", "Время от времени показывает",
         "-h, --help     Показать эту справку и выйти."},
    };
    for (const auto& c : cases) {
        const Printed help = PrintedUnder(c.locale, {"--help"});
        EXPECT_EQ(help.exitCode, 0) << c.locale;
        EXPECT_EQ(help.out.rfind(std::string(c.usage) + "\n" + c.description, 0), 0u) << help.out;
        EXPECT_NE(help.out.find(c.helpOption), std::string::npos) << help.out;
        // No English "Show" may remain, so both the parser's headings and the program's own lines
        // must be translated.
        EXPECT_EQ(help.out.find("Show"), std::string::npos) << help.out;
    }
}

// In Russian, the stray word is quoted with guillemets and the usage follows in Russian. Under the
// C locale the same error uses straight quotes.
TEST(CommandLine, AWrongWordIsNamedInTheUsersLanguage) {
    const Printed wrong = PrintedUnder("ru_RU.UTF-8", {"quotes.txt"});
    EXPECT_EQ(wrong.exitCode, kExitBadUsage);
    EXPECT_TRUE(wrong.out.empty());
    EXPECT_EQ(wrong.err.rfind("parlio: Неизвестный аргумент «quotes.txt».\n"
                              "Использование: parlio [параметры]\n",
                              0),
              0u)
        << wrong.err;
    const Printed english = PrintedUnder("C", {"quotes.txt"});
    EXPECT_EQ(english.err.rfind("parlio: Unknown argument 'quotes.txt'.\nUsage: parlio", 0), 0u)
        << english.err;
}

}  // namespace
}  // namespace parlio
