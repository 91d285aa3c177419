// A quotation file with LF line ends, as Linux editors write it, in the real program: each line
// is a quotation of its own, shown in turn by the drawn menu's Another one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

constexpr int kAnotherOne = 3;  // the top of the menu's first item, 17 rows high

class LfFileE2E : public ::testing::Test {
  protected:
    void TearDown() override {
        if (HasFailure())
            x.Screenshot(::testing::TempDir() + "parlio-lf-file-e2e-failure.png");
    }

    // Opens the menu by its button and chooses Another one.
    void AnotherOne(Process& p, const std::string& main) {
        const std::string menu = user.OpenMenu(p, main);
        ASSERT_FALSE(menu.empty()) << "the menu opens";
        user.ChooseInMenu(menu, kAnotherOne);
        ASSERT_TRUE(WaitUntil([&] {
            for (const std::string& id : user.VisibleWindows(p, ""))
                if (id == menu)
                    return false;
            return true;
        })) << "the menu closes";
    }

    XSession x{true};
    ParlioUser user{x};
};

TEST_F(LfFileE2E, ShowsEachLineOfAnLfFileInTurn) {
    const std::string quotes =
        user.WriteFile("lf.txt", "First words.\t- Ann\nSecond words.\nThird words.\t- Bo\n");
    user.WriteIni("[Parlio]\nFilePath2=" + quotes +
                  "\nClockInterval=600000\nRemainMaximizedInterval=300000\nReadSequential=1\n"
                  "TurnOffBeep=1\n");
    auto parlio = user.Start();
    ASSERT_TRUE(WaitUntil([&] { return user.VisibleWindows(*parlio).size() == 1; }))
        << "the main window appears";
    const std::string main = user.VisibleWindows(*parlio).front();

    EXPECT_EQ(user.CopyFrom(main), "First words.\n\n- Ann");
    AnotherOne(*parlio, main);
    EXPECT_EQ(user.CopyFrom(main), "Second words.");
    AnotherOne(*parlio, main);
    EXPECT_EQ(user.CopyFrom(main), "Third words.\n\n- Bo");
    // Three quotations, no more: the next one is the first again.
    AnotherOne(*parlio, main);
    EXPECT_EQ(user.CopyFrom(main), "First words.\n\n- Ann");
    EXPECT_TRUE(parlio->Running());
}

}  // namespace
}  // namespace parlio::e2e
