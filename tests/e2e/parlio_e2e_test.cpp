// The real program on a private X display with a window manager and a tray host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

class ParlioE2E : public ::testing::Test {
  protected:
    void TearDown() override {
        if (HasFailure())
            x.Screenshot(::testing::TempDir() + "parlio-e2e-failure.png");
    }

    std::string ShortCycleIni(const std::string& quotations) {
        return "[Parlio]\nFilePath2=" + user.WriteFile("quotes.txt", quotations) +
               "\nClockInterval=6000\nRemainMaximizedInterval=1500\nReadSequential=1\n"
               "TurnOffBeep=1\n";
    }

    bool WaitVisible(Process& p, bool visible, int ms = 20000) {
        return WaitUntil([&] { return user.VisibleWindows(p).empty() != visible; }, ms);
    }

    XSession x{true};
    ParlioUser user{x};
};

TEST_F(ParlioE2E, AppearsCentredHidesToTheTrayAndComesBack) {
    user.WriteIni(ShortCycleIni("Alpha\t- One\r\nBeta\r\nGamma\r\n"));
    auto parlio = user.Start();
    ASSERT_TRUE(WaitVisible(*parlio, true));
    const std::string id = user.VisibleWindows(*parlio).front();

    // 369 x 302, centred in the work area that the panel leaves.
    const std::vector<int> g = user.Geometry(id);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[2], 369);
    EXPECT_EQ(g[3], 302);
    int ax = 0, ay = 0, aw = 0, ah = 0;
    std::sscanf(x.Sh("xprop -root _NET_WORKAREA").c_str(), "%*[^=]= %d, %d, %d, %d", &ax, &ay, &aw,
                &ah);
    EXPECT_NEAR(g[0], ax + (aw - 369) / 2, 2);
    EXPECT_NEAR(g[1], ay + (ah - 302) / 2, 2);
    EXPECT_EQ(user.CopyFrom(id), "Alpha\n\n- One");
    EXPECT_TRUE(user.TrayIconCentre().empty()) << "no tray icon before the first hide";

    // Hidden after twice the visible time, with the icon in the tray.
    ASSERT_TRUE(WaitVisible(*parlio, false));
    ASSERT_TRUE(WaitUntil([&] { return !user.TrayIconCentre().empty(); }));

    // Back at the next appearance with the next quotation.
    ASSERT_TRUE(WaitVisible(*parlio, true));
    EXPECT_EQ(user.CopyFrom(user.VisibleWindows(*parlio).front()), "Beta");

    // Hidden again, then restored by a double click on the icon.
    ASSERT_TRUE(WaitVisible(*parlio, false));
    const std::vector<int> icon = user.TrayIconCentre();
    ASSERT_EQ(icon.size(), 2u);
    const std::string at = std::to_string(icon[0]) + " " + std::to_string(icon[1]);
    x.Sh("xdotool mousemove " + at + " click --repeat 2 --delay 100 1");
    ASSERT_TRUE(WaitVisible(*parlio, true, 3000)) << "a double click restores at once";
    EXPECT_EQ(user.CopyFrom(user.VisibleWindows(*parlio).front()), "Beta")
        << "a restore shows the same quotation";

    // The tray menu's Exit ends the program and takes the icon away.
    x.Sh("xdotool mousemove " + at + " click 3");
    ASSERT_TRUE(WaitUntil([&] {
        return x.ShStatus("xdotool search --onlyvisible --class parlio") == 0 &&
               x.Sh("xdotool search --onlyvisible --class parlio | wc -l") != "1\n";
    }));
    x.Sh("xdotool key e");
    EXPECT_EQ(parlio->Wait(10000), 0);
    EXPECT_TRUE(user.TrayIconCentre().empty());
}

TEST_F(ParlioE2E, ASecondStartEndsAtOnceAndShowsNothing) {
    user.WriteIni(ShortCycleIni("Alpha\r\n"));
    auto first = user.Start();
    ASSERT_TRUE(WaitVisible(*first, true));
    auto second = user.Start();
    EXPECT_EQ(second->Wait(10000), 0);
    EXPECT_TRUE(user.VisibleWindows(*second).empty());
    EXPECT_EQ(user.VisibleWindows(*first).size(), 1u);
    EXPECT_TRUE(first->Running());
}

TEST_F(ParlioE2E, FirstStartWritesTheSevenDefaults) {
    auto parlio = user.Start();
    ASSERT_TRUE(WaitVisible(*parlio, true));
    // The quotation file is the user's own copy of the sample.
    EXPECT_EQ(user.ReadIni(), "[Parlio]\nFilePath2=" + user.home() +
                                  "/.local/share/parlio/Parlios.txt\nClockInterval=1200000\n"
                                  "RemainMaximizedInterval=45000\nReadSequential=0\n"
                                  "TurnOffBeep=0\nLastDisplayed=0\nTextEditor=xdg-open\n");
    EXPECT_FALSE(user.CopyFrom(user.VisibleWindows(*parlio).front()).empty())
        << "a quotation of the sample file is shown";
}

TEST_F(ParlioE2E, AMissingFileIsReportedThenOptionsOpen) {
    // The box's words are checked by the window's own tests; here: a box captioned "Parlio"
    // comes first, then the Options dialog, the box again, and the window without a quotation.
    user.WriteIni("[Parlio]\nFilePath2=" + user.home() + "/none.txt\n");
    auto parlio = user.Start();
    ASSERT_TRUE(WaitVisible(*parlio, true));
    const std::string box = user.VisibleWindows(*parlio).front();
    std::vector<int> g = user.Geometry(box);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_NE(g[2], 369) << "the box comes before the main window";
    EXPECT_NE(x.Sh("xprop -id " + box + " _NET_WM_WINDOW_TYPE").find("DIALOG"), std::string::npos);

    x.Sh("xdotool windowactivate --sync " + box + " key Return");
    std::string options;
    ASSERT_TRUE(WaitUntil([&] {
        for (const std::string& id : user.VisibleWindows(*parlio, "")) {
            const std::vector<int> size = user.Geometry(id);
            if (size.size() == 4 && std::abs(size[2] - 262) <= 2)
                options = id;
        }
        return !options.empty();
    })) << "the Options dialog follows the box";
    x.Sh("xdotool windowactivate --sync " + options + " key Escape");
    // The file is still missing: the first display reports it once more.
    std::string again;
    ASSERT_TRUE(WaitUntil([&] {
        const auto windows = user.VisibleWindows(*parlio);
        if (windows.size() == 1 && user.Geometry(windows.front())[2] != 369)
            again = windows[0];
        return !again.empty();
    }));
    x.Sh("xdotool windowactivate --sync " + again + " key Return");
    EXPECT_TRUE(WaitUntil([&] {
        const auto windows = user.VisibleWindows(*parlio);
        return windows.size() == 1 && user.Geometry(windows.front())[2] == 369;
    })) << "then the main window opens";
}

}  // namespace
}  // namespace parlio::e2e
