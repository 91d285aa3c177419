/*
 * Tests the XDG autostart support. The cases cover how the autostart folder is found from the
 * environment and how a program path is quoted into a desktop entry's Exec value and read back
 * out. An XdgAutostart object is tested against a real temporary folder. Turning it on writes an
 * entry file, turning it off removes it, and IsEnabled parses whatever entry file is there,
 * including hand-written ones.
 */
#include "platform/autostart.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace parlio {
namespace {

// Reads the whole file as raw bytes so that line ends and escapes compare exactly.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// AutostartFolder receives a getenv-like lookup instead of reading the real environment.
// XDG_CONFIG_HOME is used only when it is set, non-empty and absolute. Otherwise HOME gives
// "$HOME/.config/autostart". With neither set, the result is an empty folder.
TEST(Autostart, FolderFollowsXdgConfigHomeThenHome) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        std::string folder;
    } cases[] = {
        {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/u"}}, "/cfg/autostart"},
        {{{"HOME", "/home/u"}}, "/home/u/.config/autostart"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.config/autostart"},
        {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.config/autostart"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // Each lookup answers from its case's map and returns nullptr for an absent name, as
        // getenv does.
        EXPECT_EQ(AutostartFolder([&](const char* name) -> const char* {
                      const auto it = c.env.find(name);
                      return it == c.env.end() ? nullptr : it->second.c_str();
                  }),
                  c.folder);
    }
}

// There are two levels of escaping. QuoteExecArgument wraps a path that needs it in double quotes,
// puts a backslash before $, ` and " (and doubles a backslash), and doubles %. EscapeEntryValue
// then doubles every backslash once more for the file's string syntax. For example, a$b becomes
// "a\$b" and then "a\\$b". ExecProgram undoes both levels.
TEST(Autostart, ExecQuotingFollowsTheDesktopEntryRules) {
    // The Exec value as it stands in the file, for program paths with awkward characters.
    const struct {
        std::string path;
        std::string exec;
    } cases[] = {
        {"/usr/bin/parlio", "/usr/bin/parlio"},
        {"/opt/my apps/parlio", R"("/opt/my apps/parlio")"},
        {"/opt/100%/parlio", "/opt/100%%/parlio"},
        {"/opt/a$b`c\"d/parlio", R"("/opt/a\\$b\\`c\\"d/parlio")"},
        {"/opt/back\\slash/parlio", R"("/opt/back\\\\slash/parlio")"},
        {"/opt/it's/50%/parlio", R"("/opt/it's/50%%/parlio")"},
        {"/opt/new\nline/parlio", R"("/opt/new\nline/parlio")"},
    };
    for (const auto& c : cases) {
        const std::string exec = EscapeEntryValue(QuoteExecArgument(c.path));
        EXPECT_EQ(exec, c.exec) << c.path;
        EXPECT_EQ(ExecProgram(exec), c.path) << exec;
        // The program must still come back whole when arguments follow it on the Exec line.
        EXPECT_EQ(ExecProgram(exec + " --some-argument"), c.path) << exec;
    }
    // Each of these makes ExecProgram return no program: nothing but blanks, an unclosed quote,
    // and a bare $ outside quotes.
    for (const char* malformed : {"", "   ", R"("/opt/never closed)", "/opt/a$b/parlio"})
        EXPECT_EQ(ExecProgram(malformed), std::nullopt) << malformed;
}

class AutostartFolderTest : public ::testing::Test {
  protected:
    // mkdtemp fills in the XXXXXX of root in place. A null result means no folder was made.
    AutostartFolderTest() {
        root = ::testing::TempDir() + "parlio-autostart-XXXXXX";
        EXPECT_NE(::mkdtemp(root.data()), nullptr);
    }
    // Removes the folder and everything the test wrote in it.
    ~AutostartFolderTest() override { std::system(("rm -rf '" + root + "'").c_str()); }
    std::string root;
};

TEST_F(AutostartFolderTest, TurningOnWritesAnEntryThatStartsThisProgramAndOffRemovesIt) {
    const std::string program = root + "/my apps/parlio";
    XdgAutostart autostart(root + "/config/autostart", program);
    EXPECT_FALSE(autostart.IsEnabled()) << "off until the user turns it on";

    std::string error;
    ASSERT_TRUE(autostart.SetEnabled(true, error)) << error;
    EXPECT_TRUE(autostart.IsEnabled());
    const std::string entry = Slurp(autostart.EntryPath());
    EXPECT_EQ(entry, AutostartEntry(program));
    EXPECT_NE(entry.find("\nExec=\"" + program + "\"\n"), std::string::npos) << entry;
    struct stat st {};
    ASSERT_EQ(::stat(autostart.EntryPath().c_str(), &st), 0);
    // The entry is written readable by everyone and writable only by its owner.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // The entry is checked against the external validator only when that tool is installed.
    if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
        EXPECT_EQ(std::system(("desktop-file-validate '" + autostart.EntryPath() + "'").c_str()),
                  0);
    }

    ASSERT_TRUE(autostart.SetEnabled(true, error)) << "turning it on twice is harmless";
    ASSERT_TRUE(autostart.SetEnabled(false, error)) << error;
    EXPECT_FALSE(autostart.IsEnabled());
    // A non-zero result from access means the entry file no longer exists.
    EXPECT_NE(::access(autostart.EntryPath().c_str(), F_OK), 0);
    EXPECT_TRUE(autostart.SetEnabled(false, error)) << "an entry already gone is no failure";
}

// The test's folder itself is used as the autostart folder, and each case overwrites the same
// entry file before IsEnabled reads it. An entry counts only if [Desktop Entry] has an Exec naming
// this program, either by its full path or by its bare name, with blanks around = allowed. It must
// also not be hidden or disabled.
TEST_F(AutostartFolderTest, OnlyAnEntryThatStartsThisProgramAndIsNotSwitchedOffCounts) {
    XdgAutostart autostart(root, "/usr/bin/parlio");
    const struct {
        std::string entry;
        bool enabled;
    } cases[] = {
        {AutostartEntry("/usr/bin/parlio"), true},
        {"[Desktop Entry]\nType=Application\nExec = parlio\n", true},
        {"[Desktop Entry]\nExec=/usr/local/bin/parlio\n", false},
        {"[Desktop Entry]\nExec=/usr/bin/other\n", false},
        {"[Desktop Entry]\nExec=/usr/bin/parlio\nHidden=true\n", false},
        {"[Desktop Entry]\nExec=/usr/bin/parlio\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Other Group]\nExec=/usr/bin/parlio\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::ofstream(autostart.EntryPath(), std::ios::binary) << c.entry;
        EXPECT_EQ(autostart.IsEnabled(), c.enabled) << c.entry;
    }
}

TEST_F(AutostartFolderTest, AFailureIsReportedWithTheReason) {
    // A file where a folder must be: nothing can be made below it (even by root).
    std::ofstream(root + "/file") << "x";
    // Creating the folder fails because a path part is a regular file. The system's message then
    // reaches the error text.
    XdgAutostart autostart(root + "/file/autostart", "/usr/bin/parlio");
    std::string error;
    EXPECT_FALSE(autostart.SetEnabled(true, error));
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    EXPECT_FALSE(autostart.IsEnabled());

    // An empty folder, which AutostartFolder gives when no home is known, is refused with a
    // reason.
    XdgAutostart nowhere("", "/usr/bin/parlio");
    EXPECT_FALSE(nowhere.SetEnabled(true, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(nowhere.IsEnabled());
}

}  // namespace
}  // namespace parlio
