/*
 * Tests how the user's quotation file is found and first made from the shipped sample. The logic
 * is run against FakeFileSystem, which can refuse folders or files. PosixFileSystem is run on a
 * real temporary folder to check that a new file appears whole or not at all. ShippedSamplePath is
 * checked for both an installed layout and a build tree.
 */
#include "app/user_quotation_copy.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fakes/fake_file_system.h"
#include "platform/posix_file.h"
#include "platform/program_data.h"

namespace parlio {
namespace {

using fakes::FakeFileSystem;

const std::string kUser = "/home/me/.local/share/parlio/Parlios.txt";
const std::string kSample = "/usr/share/parlio/Parlios.txt";
// CRLF line ends and a tab make sure the copy is byte for byte.
const std::string kSampleText = "One\r\nTwo\t- Someone\r\n";

// XDG_DATA_HOME is used only when it is set, non-empty and absolute. Otherwise the path is
// .local/share under the home folder.
TEST(UserQuotationPath, FollowsXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string path;
    } cases[] = {
        {"/data/me", "/home/me", "/data/me/parlio/Parlios.txt"},
        {nullptr, "/home/me", "/home/me/.local/share/parlio/Parlios.txt"},
        {"", "/home/me", "/home/me/.local/share/parlio/Parlios.txt"},
        {"relative/data", "/home/me", "/home/me/.local/share/parlio/Parlios.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserQuotationPath(c.xdg, c.home), c.path) << (c.xdg ? c.xdg : "(unset)");
}

// The missing parent folder is created along with the file.
TEST(UserQuotationCopy, AMissingCopyIsMadeFromTheSampleWithItsFolder) {
    FakeFileSystem files;
    files.files[kSample] = kSampleText;
    EXPECT_EQ(MakeUserQuotationCopy(files, kUser, kSample), UserCopy::Made);
    EXPECT_EQ(files.files[kUser], kSampleText);
    EXPECT_EQ(files.folders.count("/home/me/.local/share/parlio"), 1u);
}

TEST(UserQuotationCopy, AnExistingCopyIsNeverWritten) {
    FakeFileSystem files;
    files.files[kSample] = kSampleText;
    files.files[kUser] = "Mine\r\n";
    EXPECT_EQ(MakeUserQuotationCopy(files, kUser, kSample), UserCopy::Kept);
    EXPECT_EQ(files.files[kUser], "Mine\r\n");
    EXPECT_EQ(files.creations, 0);

    // A folder in its place is left alone too: it is reported missing later, as any path is.
    FakeFileSystem other;
    other.files[kSample] = kSampleText;
    other.folders.insert(kUser);
    EXPECT_EQ(MakeUserQuotationCopy(other, kUser, kSample), UserCopy::Kept);
    EXPECT_EQ(other.creations, 0);
}

// With no sample, neither file nor folder is made. A refused folder or a refused file leaves no
// user file, and each case reports NotMade.
TEST(UserQuotationCopy, NothingIsMadeWithoutASampleOrWhenTheDiskRefuses) {
    FakeFileSystem noSample;
    EXPECT_EQ(MakeUserQuotationCopy(noSample, kUser, kSample), UserCopy::NotMade);
    EXPECT_TRUE(noSample.files.empty());
    EXPECT_TRUE(noSample.folders.empty()) << "no folder without a file to put in it";

    FakeFileSystem noFolder;
    noFolder.files[kSample] = kSampleText;
    noFolder.failFolders = true;
    EXPECT_EQ(MakeUserQuotationCopy(noFolder, kUser, kSample), UserCopy::NotMade);
    EXPECT_EQ(noFolder.files.count(kUser), 0u);

    FakeFileSystem full;
    full.files[kSample] = kSampleText;
    full.failCreation = true;
    EXPECT_EQ(MakeUserQuotationCopy(full, kUser, kSample), UserCopy::NotMade);
    EXPECT_EQ(full.files.count(kUser), 0u);
}

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "parlio-copy-XXXXXX";
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::system(("rm -rf '" + path + "'").c_str()); }
    // ls -A also counts hidden files, and the count is passed back as the shell's exit status.
    // std::system returns a wait status, so shifting by 8 extracts it, which works only for counts
    // below 256.
    int Entries(const std::string& sub) const {
        return std::system(("exit $(ls -A '" + path + sub + "' | wc -l)").c_str()) >> 8;
    }
    std::string path;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// CreateWholeFile will not write over an existing file. The single entry left in the folder shows
// no temporary file is left behind.
TEST(PosixFileSystem, CreatesAWholeNewFileAndNeverReplacesOne) {
    TempFolder dir;
    PosixFileSystem files;
    const std::string path = dir.path + "/deep/parlio/Parlios.txt";
    ASSERT_TRUE(files.MakeFolders(dir.path + "/deep/parlio"));
    EXPECT_FALSE(files.Exists(path));
    ASSERT_TRUE(files.CreateWholeFile(path, kSampleText));
    EXPECT_EQ(Slurp(path), kSampleText);
    EXPECT_FALSE(files.CreateWholeFile(path, "Other\r\n"));
    EXPECT_EQ(Slurp(path), kSampleText);
    EXPECT_EQ(dir.Entries("/deep/parlio"), 1) << "no temporary file is left";

    // A file too large for the disk (a size limit stands in for a full one) leaves nothing.
    const std::string second = dir.path + "/deep/parlio/Other.txt";
    // A 16-byte file size limit makes the 100-byte write fail. SIGXFSZ is ignored so the process
    // is not killed and the write returns an error instead. The limit and the handler are restored
    // before any check.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool made = files.CreateWholeFile(second, std::string(100, 'q'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(made);
    EXPECT_FALSE(files.Exists(second));
    EXPECT_EQ(dir.Entries("/deep/parlio"), 1);
}

// A bin folder with a sibling share/parlio maps the program to the sample there. Otherwise the
// sample lies beside the program, and the program file itself need not exist. A bare name with no
// folder gives an empty data folder.
TEST(ProgramData, InstalledUnderShareElseBesideTheProgram) {
    TempFolder dir;
    // An installed program: <prefix>/bin/parlio with <prefix>/share/parlio/.
    ::mkdir((dir.path + "/usr").c_str(), 0700);
    ::mkdir((dir.path + "/usr/bin").c_str(), 0700);
    ::mkdir((dir.path + "/usr/share").c_str(), 0700);
    ::mkdir((dir.path + "/usr/share/parlio").c_str(), 0700);
    EXPECT_EQ(ShippedSamplePath(dir.path + "/usr/bin/parlio"),
              dir.path + "/usr/share/parlio/Parlios.txt");
    // A build tree: the data lies beside the program.
    ::mkdir((dir.path + "/build").c_str(), 0700);
    EXPECT_EQ(ShippedSamplePath(dir.path + "/build/parlio"), dir.path + "/build/Parlios.txt");
    EXPECT_EQ(ProgramDataFolder("parlio"), "");
}

// Because the data path is absolute, the home folder "/nowhere" is never used. The new data folder
// is made with mode 0700.
TEST(UserQuotationCopy, AFirstStartCopiesTheShippedSampleOnDisk) {
    TempFolder dir;
    ::mkdir((dir.path + "/build").c_str(), 0700);
    { std::ofstream(dir.path + "/build/Parlios.txt", std::ios::binary) << kSampleText; }
    PosixFileSystem files;
    const std::string user = UserQuotationPath((dir.path + "/data").c_str(), "/nowhere");
    EXPECT_EQ(MakeUserQuotationCopy(files, user, ShippedSamplePath(dir.path + "/build/parlio")),
              UserCopy::Made);
    EXPECT_EQ(Slurp(dir.path + "/data/parlio/Parlios.txt"), kSampleText);
    struct stat st {};
    ASSERT_EQ(::stat((dir.path + "/data/parlio").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "a new data folder is the user's alone";
}

}  // namespace
}  // namespace parlio
