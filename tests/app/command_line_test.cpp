#include "app/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace parlio {
namespace {

CommandLineOutcome Parse(QStringList words) {
    words.prepend(QStringLiteral("/usr/bin/parlio"));
    return ParseCommandLine(words, "4.0");
}

TEST(CommandLine, HelpAndVersionAnswerAndEnd) {
    for (const char* word : {"--help", "-h"}) {
        const CommandLineOutcome help = Parse({QString::fromLatin1(word)});
        EXPECT_FALSE(help.run) << word;
        EXPECT_EQ(help.exitCode, 0) << word;
        EXPECT_EQ(help.out.rfind("Usage: parlio [options]\n", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos);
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
        EXPECT_EQ(outcome.err.rfind("parlio: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("Usage: parlio [options]"), std::string::npos) << said;
    }
}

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
        EXPECT_EQ(missing.has_value(), c.missing) << c.env.size();
        if (missing) {
            EXPECT_EQ(missing->find('\n'), std::string::npos) << "one line";
            EXPECT_NE(missing->find("DISPLAY"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace parlio
