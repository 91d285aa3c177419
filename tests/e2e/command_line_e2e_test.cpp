// The real program's command line, on a machine with no display at all.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// environ is this test's own environment, copied to the child minus the display, home, config,
// runtime and language variables.
extern char** environ;

namespace parlio::e2e {
namespace {

struct Outcome {
    // Stays -1 when posix_spawn fails, since the wait and the status decoding run only on success.
    int exitCode = -1;
    std::string out, err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program with arguments, without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, and with
// a home of its own, and waits for it (a program that hangs is killed after 20 s).
Outcome RunWithoutDisplay(const std::vector<std::string>& arguments) {
    // mkdtemp rewrites the trailing XXXXXX in place, so home then names the created folder.
    std::string home = ::testing::TempDir() + "parlio-cli-XXXXXX";
    EXPECT_NE(::mkdtemp(home.data()), nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // The name is the text before the first '='; an entry without '=' is compared whole.
        const std::string name = entry.substr(0, entry.find('='));
        // These are dropped and set again below, so each reaches the child once with the test's
        // value.
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
            name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR" &&
            name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG")
            env.push_back(entry);
    }
    // The answers are checked in English, whatever language the machine speaks.
    env.push_back("LANG=C.UTF-8");
    env.push_back("HOME=" + home);
    // Config and runtime folders inside the temporary home keep the program away from the machine
    // user's settings.
    env.push_back("XDG_CONFIG_HOME=" + home + "/config");
    env.push_back("XDG_RUNTIME_DIR=" + home);
    // argv[0] is also the path posix_spawn runs, which is not searched on PATH.
    std::vector<std::string> argv{PARLIO_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    // Pointers into each string's buffer, null-terminated as the spawn expects; argv and env must
    // not change until the spawn returns.
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> p;
        for (std::string& s : strings)
            p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argvp = pointers(argv), envp = pointers(env);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child's descriptors 1 and 2 go to files in home, read once it has ended.
    posix_spawn_file_actions_addopen(&files, 1, (home + "/out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, (home + "/err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    Outcome run;
    if (posix_spawn(&pid, argvp[0], &files, nullptr, argvp.data(), envp.data()) == 0) {
        int status = 0;
        // Polls every 50 ms; waitpid with WNOHANG returns 0 while the child runs, and after the
        // kill and the blocking reap it returns -1, which ends the loop.
        for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; waited += 50) {
            // With 50 ms steps, the kill comes on the 402nd poll, about 20 s in.
            if (waited > 20000) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "the program did not end by itself";
            }
            ::usleep(50 * 1000);
        }
        // A death by signal reads as 128 plus its number: an abort (6) gives 134, the kill (9)
        // gives 137.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&files);
    run.out = Slurp(home + "/out");
    run.err = Slurp(home + "/err");
    std::system(("rm -rf '" + home + "'").c_str());
    return run;
}

TEST(CommandLineE2E, HelpAndVersionPrintAndEndWithoutADisplay) {
    for (const char* word : {"--help", "-h"}) {
        const Outcome help = RunWithoutDisplay({word});
        EXPECT_EQ(help.exitCode, 0) << word << "\n" << help.err;
        // rfind at position 0 matches only when out begins with the usage line.
        EXPECT_EQ(help.out.rfind("Usage: parlio [options]\n", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "");
    }
    const Outcome version = RunWithoutDisplay({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "parlio " PARLIO_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLineE2E, AnUnknownOptionPrintsTheUsageAndEndsWithTwo) {
    const Outcome run = RunWithoutDisplay({"--frobnicate"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("parlio: Unknown option 'frobnicate'.\nUsage: parlio [options]\n", 0),
              0u)
        << run.err;
}

TEST(CommandLineE2E, NoDisplayAtAllIsOneClearLineAndExitOne) {
    const Outcome run = RunWithoutDisplay({});
    EXPECT_EQ(run.exitCode, 1) << "not an abort (134)";
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    // The only newline must be the last character: exactly one line of error text.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_NE(run.err.find("no graphical display"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace parlio::e2e
