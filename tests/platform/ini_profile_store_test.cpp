/*
 * Tests the INI text helpers and IniProfileStore, which keeps named values in sections of a
 * profile file. ini::Lookup and ini::Assign work on text in memory. The store reads the file,
 * edits the text with Assign, and replaces the file as a whole, so a failure leaves the old file
 * intact. The cases cover line and comment preservation, quoting of values with blank ends, and
 * refusal of values holding line breaks. They also cover odd file types, permissions, symbolic
 * links, and file size limits standing in for a full disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Makes a fresh temporary folder and deletes it recursively on destruction.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "parlio-XXXXXX";
        // The result of mkdtemp is assigned unchecked.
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

// Writes bytes exactly as given, so tests can plant CRLF endings or oversized values.
void Spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Section and key names match without regard to case. The value is everything after the first =
// with outer blanks and a trailing CR removed. That is why "a=b" and "60000 abc" survive whole.
TEST(IniText, LookupMatchesNamesWithoutCaseAndTrimsValues) {
    const std::string text =
        "; a comment\n[Other]\nClockInterval=1\n[parlio]\r\n  clockinterval =  60000 abc \r\n"
        "Empty=\nEq=a=b\n";
    EXPECT_EQ(ini::Lookup(text, "Parlio", "ClockInterval"), "60000 abc");
    // The same key in another section is a separate value.
    EXPECT_EQ(ini::Lookup(text, "Other", "CLOCKINTERVAL"), "1");
    EXPECT_EQ(ini::Lookup(text, "Parlio", "Empty"), "");
    EXPECT_EQ(ini::Lookup(text, "Parlio", "Eq"), "a=b");
    EXPECT_EQ(ini::Lookup(text, "Parlio", "Missing"), std::nullopt);
    EXPECT_EQ(ini::Lookup(text, "Nowhere", "ClockInterval"), std::nullopt);
}

// A matched key is rewritten in place under the spelling given to Assign. A new key goes after the
// section's last entry, ahead of any blank line. A missing section is appended after a blank line,
// and a missing final newline is added. An added line copies CRLF endings when the section uses
// them.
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

// A value that starts or ends with a blank or tab, or that both starts and ends with a quote, is
// written inside an extra pair of quotes. Lookup strips one outer pair, so "\"quoted\"" is stored
// as ""quoted"" and read back with its own quotes.
TEST(IniText, ValuesWithBlankOrQuotedEndsAreQuotedAndReadBackAsWritten) {
    struct Case {
        std::string value, line;  // the value and the line that stores it
    } cases[] = {
        {"/home/me/q.txt", "K=/home/me/q.txt"},  // plain values as ever
        {"", "K="},
        {"say \"hi\" now", "K=say \"hi\" now"},
        {"\"", "K=\""},
        {"/home/me/q.txt ", "K=\"/home/me/q.txt \""},
        {" lead", "K=\" lead\""},
        {"\ttab\t", "K=\"\ttab\t\""},
        {"\"quoted\"", "K=\"\"quoted\"\""},
        {"\"\"", "K=\"\"\"\""},
    };
    for (const Case& c : cases) {
        const std::string text = ini::Assign("", "S", "K", c.value);
        EXPECT_EQ(text, "[S]\n" + c.line + "\n") << '[' << c.value << ']';
        EXPECT_EQ(ini::Lookup(text, "S", "K"), c.value) << '[' << c.value << ']';
    }
    // A hand-written value in quotes is read without them; one quote alone is kept.
    EXPECT_EQ(ini::Lookup("[S]\nK = \" spaced \" \n", "S", "K"), " spaced ");
    // A single leading quote with no partner is not a pair, so it stays part of the value.
    EXPECT_EQ(ini::Lookup("[S]\nK=\"open\n", "S", "K"), "\"open");
    // CanHold rejects LF, CR and NUL, because each would split or cut the stored line. High bytes
    // are accepted.
    EXPECT_FALSE(ini::CanHold("a\nb"));
    EXPECT_FALSE(ini::CanHold("a\rb"));
    EXPECT_FALSE(ini::CanHold(std::string("a\0b", 3)));
    EXPECT_TRUE(ini::CanHold("caf\xe9 \"x\""));
}

TEST(IniProfileStore, ReadsWritesAndCreatesTheFolder) {
    TempFolder dir;
    // The two missing folders above the file are created on the first write.
    IniProfileStore store(dir.path + "/deep/er/parlio.ini");
    EXPECT_EQ(store.GetString("Parlio", "FilePath2", "NONE"), "NONE");
    ASSERT_TRUE(store.WriteString("Parlio", "FilePath2", "/home/me/q.txt"));
    ASSERT_TRUE(store.WriteString("Parlio", "ClockInterval", "60000"));
    EXPECT_EQ(store.GetString("parlio", "filepath2", "NONE"), "/home/me/q.txt");
    // The section header keeps the spelling of the first write, and keys follow in the order
    // written.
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

// Reads keep at most 254 bytes of a value, so a 300-byte value comes back as its first 254.
TEST(IniProfileStore, LongValuesAreCutTo254Bytes) {
    TempFolder dir;
    const std::string path = dir.path + "/parlio.ini";
    Spit(path, "[Parlio]\nFilePath2=" + std::string(300, 'x') + "\n");
    EXPECT_EQ(IniProfileStore(path).GetString("Parlio", "FilePath2", "NONE"),
              std::string(254, 'x'));
}

// The old text is 29 bytes. Adding "TextEditor=" and 200 bytes cannot fit under a 64-byte file
// size limit, so the write must fail partway.
TEST(IniProfileStore, FailedWriteLeavesTheOldFileWhole) {
    TempFolder dir;
    const std::string path = dir.path + "/parlio.ini";
    const std::string before = "[Parlio]\nClockInterval=60000\n";
    Spit(path, before);

    // A file size limit stands in for a full disk: the new text cannot be written whole.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it
    // makes the write fail with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool wrote =
        IniProfileStore(path).WriteString("Parlio", "TextEditor", std::string(200, 'e'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The real limit and handler are restored before any assertion, so a failure cannot leave them
    // in force for later tests.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(wrote);
    EXPECT_EQ(Slurp(path), before);
    // No temporary file is left behind.
    EXPECT_EQ(std::system(("test $(ls -A '" + dir.path + "' | wc -l) -eq 1").c_str()), 0);

    // A path under a file, not a folder, cannot be written either.
    EXPECT_FALSE(IniProfileStore(path + "/sub/parlio.ini").WriteString("Parlio", "A", "1"));
    EXPECT_EQ(Slurp(path), before);
}

TEST(IniProfileStore, AValueWithBlankEndsComesBackWhole) {
    TempFolder dir;
    IniProfileStore store(dir.path + "/parlio.ini");
    ASSERT_TRUE(store.WriteString("Parlio", "FilePath2", "/home/me/q.txt "));
    EXPECT_EQ(Slurp(store.path()), "[Parlio]\nFilePath2=\"/home/me/q.txt \"\n");
    EXPECT_EQ(store.GetString("Parlio", "FilePath2", "NONE"), "/home/me/q.txt ");
    // A value that cannot stay on one line would add lines of its own: it is refused.
    EXPECT_FALSE(store.WriteString("Parlio", "FilePath2", "/q.txt\nTextEditor=/bin/evil"));
    EXPECT_EQ(store.GetString("Parlio", "TextEditor", "NONE"), "NONE");
}

// An existing key is updated in its place, and new keys are appended in the order given.
TEST(IniProfileStore, SeveralValuesAreWrittenTogetherOrNotAtAll) {
    TempFolder dir;
    const std::string path = dir.path + "/parlio.ini";
    Spit(path, "; mine\n[Parlio]\nTurnOffBeep=1\n");
    IniProfileStore store(path);
    ASSERT_TRUE(store.WriteStrings(
        "Parlio", {{"FilePath2", "/q.txt"}, {"TurnOffBeep", "0"}, {"TextEditor", "xdg-open"}}));
    EXPECT_EQ(Slurp(path),
              "; mine\n[Parlio]\nTurnOffBeep=0\nFilePath2=/q.txt\n"
              "TextEditor=xdg-open\n");

    // One line that cannot be stored keeps all of them out.
    EXPECT_FALSE(store.WriteStrings("Parlio", {{"A", "1"}, {"B", "2\n"}}));
    EXPECT_EQ(store.GetString("Parlio", "A", "NONE"), "NONE");
}

// A profile file the program cannot read is never replaced, and reads give the fallbacks.
void ExpectUnreadableKept(const std::string& path, const std::string& what) {
    IniProfileStore store(path);
    EXPECT_EQ(store.GetString("Parlio", "ClockInterval", "NONE"), "NONE") << what;
    EXPECT_FALSE(store.WriteString("Parlio", "ClockInterval", "60000")) << what;
    EXPECT_FALSE(store.WriteStrings("Parlio", {{"TurnOffBeep", "0"}})) << what;
}

// A pipe would block an open for reading, and a folder cannot be parsed. Both must be left as they
// are.
TEST(IniProfileStore, AFileThatCannotBeReadIsNeverReplaced) {
    TempFolder dir;
    // A folder and a pipe where the file should be.
    const std::string folder = dir.path + "/folder.ini";
    ::mkdir(folder.c_str(), 0700);
    ExpectUnreadableKept(folder, "a folder");
    struct stat st {};
    EXPECT_TRUE(::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    const std::string fifo = dir.path + "/fifo.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ExpectUnreadableKept(fifo, "a pipe");
    EXPECT_TRUE(::stat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    // Two entries, the folder and the pipe, mean no temporary file was left behind.
    EXPECT_EQ(std::system(("test $(ls -A '" + dir.path + "' | wc -l) -eq 2").c_str()), 0)
        << "no temporary file is left";

    // A file without read permission, read by a user who is not its owner: the check runs in
    // a child that gives up the administrator's rights when the test has them (which read
    // every file whatever its permissions).
    const std::string path = dir.path + "/parlio.ini";
    const std::string before = "[Parlio]\nClockInterval=60000\nTextEditor=gedit\n";
    Spit(path, before);
    // The file becomes write-only for its owner. The folder is opened to everyone so that a
    // non-owner could still create a file beside the profile, leaving the unreadable profile as
    // the only reason to refuse.
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
    ASSERT_EQ(::chmod(dir.path.c_str(), 0777), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed before the user, because after setuid the process may no longer
        // change its group. A failed switch exits with 2 and so fails the check.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        IniProfileStore store(path);
        const bool keptOut = store.GetString("Parlio", "ClockInterval", "NONE") == "NONE" &&
                             !store.WriteString("Parlio", "ClockInterval", "1");
        ::_exit(keptOut ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child reports through its exit code, because gtest assertions in a forked child would
    // not reach the parent.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(Slurp(path), before);
}

// Reading still works on a read-only file, but writing is refused and the file's text and mode
// stay as they were.
TEST(IniProfileStore, AFileWithoutWritePermissionIsNotWritten) {
    TempFolder dir;
    const std::string path = dir.path + "/parlio.ini";
    const std::string before = "[Parlio]\nClockInterval=60000\n";
    Spit(path, before);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    IniProfileStore store(path);
    EXPECT_EQ(store.GetString("Parlio", "ClockInterval", "NONE"), "60000") << "still read";
    EXPECT_FALSE(store.WriteString("Parlio", "ClockInterval", "120000"));
    EXPECT_EQ(Slurp(path), before);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    // A writable file keeps its permissions across the replacement.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // The file is replaced through a new file, yet it keeps the 0640 mode it had, not a default
    // one.
    ASSERT_TRUE(store.WriteString("Parlio", "ClockInterval", "120000"));
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The relative link target is resolved from the link's own folder. The new text goes to the
// target, the link itself stays a link, and neither folder keeps a temporary file.
TEST(IniProfileStore, ASymbolicLinkIsWrittenThroughToItsTarget) {
    TempFolder dir;
    // ~/.config/parlio/parlio.ini -> ../../dotfiles/parlio.ini, a relative link.
    ::mkdir((dir.path + "/dotfiles").c_str(), 0700);
    ::mkdir((dir.path + "/config").c_str(), 0700);
    ::mkdir((dir.path + "/config/parlio").c_str(), 0700);
    const std::string target = dir.path + "/dotfiles/parlio.ini";
    const std::string link = dir.path + "/config/parlio/parlio.ini";
    Spit(target, "[Parlio]\nClockInterval=60000\n");
    ASSERT_EQ(::symlink("../../dotfiles/parlio.ini", link.c_str()), 0);

    IniProfileStore store(link);
    ASSERT_TRUE(store.WriteString("Parlio", "TurnOffBeep", "1"));
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    EXPECT_EQ(Slurp(target), "[Parlio]\nClockInterval=60000\nTurnOffBeep=1\n");
    EXPECT_EQ(store.GetString("Parlio", "TurnOffBeep", "NONE"), "1");
    EXPECT_EQ(std::system(("test $(ls -A '" + dir.path +
                           "/config/parlio' | wc -l) -eq 1 && "
                           "test $(ls -A '" +
                           dir.path + "/dotfiles' | wc -l) -eq 1")
                              .c_str()),
              0)
        << "no temporary file is left in either folder";

    // A link whose target does not exist yet: the target is made, the link stays.
    const std::string dangling = dir.path + "/config/parlio/new.ini";
    // The absolute link points at a file that does not exist yet. The write creates that target
    // and leaves the link as it was.
    ASSERT_EQ(::symlink((dir.path + "/dotfiles/new.ini").c_str(), dangling.c_str()), 0);
    ASSERT_TRUE(IniProfileStore(dangling).WriteString("Parlio", "A", "1"));
    EXPECT_EQ(Slurp(dir.path + "/dotfiles/new.ini"), "[Parlio]\nA=1\n");
    ASSERT_EQ(::lstat(dangling.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    // A loop of links is not written.
    const std::string loop = dir.path + "/config/parlio/loop.ini";
    // A link to itself cannot be resolved, so the write is refused and the link is left alone.
    ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
    EXPECT_FALSE(IniProfileStore(loop).WriteString("Parlio", "A", "1"));
    ASSERT_EQ(::lstat(loop.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

}  // namespace
}  // namespace parlio
