// Without a notification area the window minimises on hiding, and a second start brings it back.
#include <gtest/gtest.h>

#include <string>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

TEST(NoTrayE2E, HidingMinimisesAndASecondStartRestoresAndRaises) {
    XSession x{false};
    ParlioUser user{x};
    ASSERT_FALSE(x.TrayReady());
    user.WriteIni("[Parlio]\nFilePath2=" + user.WriteFile("quotes.txt", "Alpha\r\nBeta\r\n") +
                  "\nClockInterval=600000\nRemainMaximizedInterval=4000\nTurnOffBeep=1\n");
    auto parlio = user.Start();
    ASSERT_TRUE(WaitUntil([&] { return !user.VisibleWindows(*parlio).empty(); }));
    const std::string id = user.VisibleWindows(*parlio).front();
    const auto state = [&] { return x.Sh("xprop -id " + id + " _NET_WM_STATE"); };

    // Hidden after twice the visible time: minimised, so it stays reachable.
    ASSERT_TRUE(WaitUntil([&] { return user.VisibleWindows(*parlio).empty(); }));
    EXPECT_NE(state().find("_NET_WM_STATE_HIDDEN"), std::string::npos) << state();
    EXPECT_NE(x.Sh("xprop -id " + id + " WM_STATE").find("Iconic"), std::string::npos);

    // The next appearance is ten minutes away: only the second start brings it back now.
    auto second = user.Start();
    EXPECT_EQ(second->Wait(10000), 0);
    EXPECT_TRUE(user.VisibleWindows(*second).empty()) << "the second copy shows nothing itself";
    ASSERT_TRUE(WaitUntil([&] { return user.VisibleWindows(*parlio).size() == 1; }, 5000));
    EXPECT_EQ(user.VisibleWindows(*parlio).front(), id);
    EXPECT_EQ(state().find("_NET_WM_STATE_HIDDEN"), std::string::npos) << state();
    EXPECT_TRUE(WaitUntil([&] { return x.Sh("xdotool getactivewindow") == id + "\n"; }, 3000))
        << "and it is the active window";
    EXPECT_TRUE(parlio->Running());
}

}  // namespace
}  // namespace parlio::e2e
