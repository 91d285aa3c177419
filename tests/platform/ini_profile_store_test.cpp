#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ini_profile_store.h"
#include "platform/ini_text.h"

namespace parlio {
namespace {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "parlio-XXXXXX";
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string path;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(IniText, LookupMatchesNamesWithoutCaseAndTrimsValues) {
    const std::string text =
        "; a comment\n[Other]\nClockInterval=1\n[parlio]\r\n  clockinterval =  60000 abc \r\n"
        "Empty=\nEq=a=b\n";
    EXPECT_EQ(ini::Lookup(text, "Parlio", "ClockInterval"), "60000 abc");
    EXPECT_EQ(ini::Lookup(text, "Other", "CLOCKINTERVAL"), "1");
    EXPECT_EQ(ini::Lookup(text, "Parlio", "Empty"), "");
    EXPECT_EQ(ini::Lookup(text, "Parlio", "Eq"), "a=b");
    EXPECT_EQ(ini::Lookup(text, "Parlio", "Missing"), std::nullopt);
    EXPECT_EQ(ini::Lookup(text, "Nowhere", "ClockInterval"), std::nullopt);
}

TEST(IniText, AssignKeepsEveryOtherLine) {
    struct Case {
        std::string before, section, key, value, after;
    } cases[] = {
        {"", "Parlio", "A", "1", "[Parlio]\nA=1\n"},
        {"[Parlio]\nA=1\nB=2\n", "Parlio", "a", "9", "[Parlio]\na=9\nB=2\n"},
        {"# top\n[Parlio]\nA=1\n\n[Next]\nA=5\n", "PARLIO", "C", "3",
         "# top\n[Parlio]\nA=1\nC=3\n\n[Next]\nA=5\n"},
        {"[Other]\nX=1", "Parlio", "A", "1", "[Other]\nX=1\n\n[Parlio]\nA=1\n"},
        {"[Parlio]\r\n; keep me\r\nA=1\r\n", "Parlio", "B", "2",
         "[Parlio]\r\n; keep me\r\nA=1\r\nB=2\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini::Assign(c.before, c.section, c.key, c.value), c.after) << c.before;
    }
}

TEST(IniProfileStore, ReadsWritesAndCreatesTheFolder) {
    TempFolder dir;
    IniProfileStore store(dir.path + "/deep/er/parlio.ini");
    EXPECT_EQ(store.GetString("Parlio", "FilePath2", "NONE"), "NONE");
    ASSERT_TRUE(store.WriteString("Parlio", "FilePath2", "/home/me/q.txt"));
    ASSERT_TRUE(store.WriteString("Parlio", "ClockInterval", "60000"));
    EXPECT_EQ(store.GetString("parlio", "filepath2", "NONE"), "/home/me/q.txt");
    EXPECT_EQ(Slurp(store.path()), "[Parlio]\nFilePath2=/home/me/q.txt\nClockInterval=60000\n");
}

TEST(IniProfileStore, WriteKeepsOtherSectionsAndComments) {
    TempFolder dir;
    const std::string path = dir.path + "/parlio.ini";
    Spit(path, "; settings\n[Window]\nX=4\n[Parlio]\n# note\nTurnOffBeep=0\n");
    IniProfileStore store(path);
    ASSERT_TRUE(store.WriteString("Parlio", "TurnOffBeep", "1"));
    EXPECT_EQ(Slurp(path), "; settings\n[Window]\nX=4\n[Parlio]\n# note\nTurnOffBeep=1\n");
}

TEST(IniProfileStore, LongValuesAreCutTo254Bytes) {
    TempFolder dir;
    const std::string path = dir.path + "/parlio.ini";
    Spit(path, "[Parlio]\nFilePath2=" + std::string(300, 'x') + "\n");
    EXPECT_EQ(IniProfileStore(path).GetString("Parlio", "FilePath2", "NONE"),
              std::string(254, 'x'));
}

TEST(IniProfileStore, FailedWriteLeavesTheOldFileWhole) {
    TempFolder dir;
    const std::string path = dir.path + "/parlio.ini";
    const std::string before = "[Parlio]\nClockInterval=60000\n";
    Spit(path, before);

    // A file size limit stands in for a full disk: the new text cannot be written whole.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool wrote =
        IniProfileStore(path).WriteString("Parlio", "TextEditor", std::string(200, 'e'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(wrote);
    EXPECT_EQ(Slurp(path), before);
    // No temporary file is left behind.
    EXPECT_EQ(std::system(("test $(ls -A '" + dir.path + "' | wc -l) -eq 1").c_str()), 0);

    // A path under a file, not a folder, cannot be written either.
    EXPECT_FALSE(IniProfileStore(path + "/sub/parlio.ini").WriteString("Parlio", "A", "1"));
    EXPECT_EQ(Slurp(path), before);
}

}  // namespace
}  // namespace parlio
