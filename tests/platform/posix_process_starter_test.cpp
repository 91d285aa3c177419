/*
 * Tests PosixProcessStarter.Start with shell scripts it starts. The third argument selects whether
 * Start waits for the program to end. The cases cover passing every argument unchanged and without
 * a shell, returning early for a program left to run, and giving back the system's error text when
 * a program cannot start.
 */
#include "platform/posix_process_starter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace parlio {
namespace {

class PosixProcessStarterTest : public ::testing::Test {
  protected:
    // SetUp runs before each test and TearDown removes the folder after it.
    void SetUp() override {
        folder = ::testing::TempDir() + "parlio-start-XXXXXX";
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        // The stand-in program writes each argument it got, ended by a NUL.
        program = folder + "/rec\xff order";
        // The script writes into its own path plus ".args", and the NUL after each argument keeps
        // an empty argument visible.
        Write(program,
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.args\"\n");
        ASSERT_EQ(::chmod(program.c_str(), 0700), 0);
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string folder;
    std::string program;
    PosixProcessStarter starter;
};

TEST_F(PosixProcessStarterTest, EveryArgumentArrivesByteForByte) {
    // A name from an old system that is not valid UTF-8, one with blanks and quotes, one that
    // a shell would run.
    const std::vector<std::string> args{"/home/me/caf\xe9.txt", "two words \"quoted\"",
                                        "$(touch ran)", ""};
    std::string error;
    // Passing true makes Start wait, so the record file is complete when it returns.
    ASSERT_TRUE(starter.Start(program, args, true, error)) << error;
    std::string expected;
    for (const std::string& a : args)
        expected += a + '\0';
    EXPECT_EQ(Read(program + ".args"), expected) << "the program had ended before Start returned";
    // No file named ran means "$(touch ran)" reached the program as text and no shell ran it.
    EXPECT_NE(::access((folder + "/ran").c_str(), F_OK), 0);
}

TEST_F(PosixProcessStarterTest, AProgramThatRunsOnItsOwnIsNotAwaited) {
    const std::string slow = folder + "/slow";
    Write(slow, "#!/bin/sh\nsleep 1\nprintf done > \"$1\"\n");
    ASSERT_EQ(::chmod(slow.c_str(), 0700), 0);
    std::string error;
    // The script sleeps a second before writing, so an immediate read shows it is still running.
    ASSERT_TRUE(starter.Start(slow, {folder + "/done"}, false, error)) << error;
    EXPECT_NE(Read(folder + "/done"), "done") << "Start returned before the program ended";
    // The output file is polled every 20 ms for up to 20 seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Read(folder + "/done") != "done" && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Read(folder + "/done"), "done");
}

TEST_F(PosixProcessStarterTest, AProgramThatCannotStartGivesTheSystemsWords) {
    const std::string plain = folder + "/not-a-program";
    Write(plain, "text\n");
    ::chmod(plain.c_str(), 0600);
    struct Case {
        std::string program, error;
    } cases[] = {
        {folder + "/missing", "No such file or directory"},
        {"no-such-editor-anywhere", "No such file or directory"},
        {"", "No such file or directory"},
        {plain, "Permission denied"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(starter.Start(c.program, {"x"}, false, error)) << c.program;
        EXPECT_EQ(error, c.error) << c.program;
    }
}

}  // namespace
}  // namespace parlio
