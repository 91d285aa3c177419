#include "platform/program_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace parlio {
namespace {

TEST(ProgramData, InstalledInShareParlioElseBesideTheProgram) {
    std::string root = ::testing::TempDir() + "parlio-data-XXXXXX";
    ASSERT_NE(::mkdtemp(root.data()), nullptr);
    for (const char* sub : {"/usr", "/usr/bin", "/usr/share", "/usr/share/parlio", "/build"})
        ASSERT_EQ(::mkdir((root + sub).c_str(), 0700), 0) << sub;

    // Installed: <prefix>/bin/parlio finds <prefix>/share/parlio/.
    EXPECT_EQ(ProgramDataFolder(root + "/usr/bin/parlio"), root + "/usr/share/parlio/");
    EXPECT_EQ(ShippedSamplePath(root + "/usr/bin/parlio"), root + "/usr/share/parlio/Parlios.txt");
    // In a build folder (no share/parlio above it) the data lie beside the program.
    EXPECT_EQ(ProgramDataFolder(root + "/build/parlio"), root + "/build/");
    // A bare name has no folder to look in.
    EXPECT_EQ(ProgramDataFolder("parlio"), "");
    std::system(("rm -rf '" + root + "'").c_str());
}

}  // namespace
}  // namespace parlio
