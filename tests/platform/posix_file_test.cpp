/*
 * Tests the POSIX file helpers and the tick clock. The regular-file checks must refuse folders,
 * pipes, devices and missing paths without blocking. ReadAllWith receives a read-like function so
 * the tests can inject errors. ReadFileContent tells a missing path apart from one that fails. The
 * tests also check OwnProgramPath and that the monotonic clock advances.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/posix_file.h"
#include "platform/tick_clock.h"

namespace parlio {
namespace {

TEST(PosixFile, OnlyRegularFilesOpen) {
    std::string folder = ::testing::TempDir() + "parlio-files-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string file = folder + "/q.txt";
    const std::string fifo = folder + "/fifo";
    std::ofstream(file) << "One\r\n";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_TRUE(IsRegularFile(file));
    EXPECT_NE(OpenRegularFile(file), nullptr);
    EXPECT_EQ(ReadWholeFile(file), "One\r\n");
    // None of these may block or be read for ever.
    for (const std::string& path : {folder, fifo, std::string("/dev/zero"), folder + "/none"}) {
        EXPECT_FALSE(IsRegularFile(path)) << path;
        EXPECT_EQ(OpenRegularFile(path), nullptr) << path;
        EXPECT_EQ(ReadWholeFile(path), std::nullopt) << path;
    }
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(PosixFile, AReadErrorPartWayIsAFailureNotAnEnd) {
    // Two reads of data, then the disk reports an error.
    int calls = 0;
    // The callback mimics read: it returns a byte count, 0 at the end, or -1 with errno set.
    const FileContent content = ReadAllWith([&](char* buffer, std::size_t) -> ssize_t {
        if (++calls <= 2) {
            buffer[0] = 'a';
            return 1;
        }
        errno = EIO;
        return -1;
    });
    EXPECT_EQ(content.status, FileContent::Status::Failed);
    // The two bytes read before the error are dropped, not returned as if complete.
    EXPECT_EQ(content.text, "");

    // An interrupted read is tried again.
    calls = 0;
    const FileContent whole = ReadAllWith([&](char* buffer, std::size_t) -> ssize_t {
        ++calls;
        if (calls == 1) {
            errno = EINTR;
            return -1;
        }
        if (calls == 2) {
            buffer[0] = 'b';
            return 1;
        }
        return 0;
    });
    EXPECT_EQ(whole.status, FileContent::Status::Read);
    EXPECT_EQ(whole.text, "b");

    // Only a path that leads to nothing is missing.
    std::string folder = ::testing::TempDir() + "parlio-read-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    EXPECT_EQ(ReadFileContent(folder + "/none").status, FileContent::Status::Missing);
    // A path under a missing folder is also Missing, while an existing folder that cannot be read
    // as a file is Failed.
    EXPECT_EQ(ReadFileContent(folder + "/none/deeper").status, FileContent::Status::Missing);
    EXPECT_EQ(ReadFileContent(folder).status, FileContent::Status::Failed);
    ::rmdir(folder.c_str());
}

TEST(PosixFile, OwnProgramPathNamesThisTest) {
    const std::string path = OwnProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    // The path is absolute and names this test binary.
    EXPECT_NE(path.find("platform_tests"), std::string::npos) << path;
}

TEST(TickClock, MovesOnWhileTheProgramWaits) {
    MonotonicTickClock clock;
    const std::uint32_t start = clock.GetTickCount();
    ::usleep(20000);
    // The unsigned subtraction stays correct even if the 32-bit count wraps between the two reads.
    // A 20 ms sleep is allowed 15 to 9999 ticks.
    const std::uint32_t elapsed = clock.GetTickCount() - start;
    EXPECT_GE(elapsed, 15u);
    EXPECT_LT(elapsed, 10000u);
}

}  // namespace
}  // namespace parlio
