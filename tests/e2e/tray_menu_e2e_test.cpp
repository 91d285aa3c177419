// The tray menu under a real tray host: open while the window's visible time runs out, it stays
// open, and the window hides once it has closed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

TEST(TrayMenuE2E, AHideThatFallsDueLeavesTheOpenTrayMenuOpen) {
    XSession x(true);
    ASSERT_TRUE(WaitUntil([&] { return x.TrayReady(); })) << "the tray host is up";
    ParlioUser user(x);
    const std::string quotes = user.WriteFile("quotes.txt", "Alpha\r\nBeta\r\n");
    // A short visible time: the first showing lasts six seconds, a restored one three.
    user.WriteIni("[Parlio]\nFilePath2=" + quotes +
                  "\nClockInterval=600000\nRemainMaximizedInterval=3000\nTurnOffBeep=1\n");
    auto parlio = user.Start();
    std::string main;
    ASSERT_TRUE(WaitUntil([&] {
        const auto windows = user.VisibleWindows(*parlio);
        for (const std::string& id : windows)
            if (user.Geometry(id).size() == 4 && user.Geometry(id)[2] > 300)
                main = id;
        return !main.empty();
    })) << "the main window appears";
    std::vector<int> icon;
    ASSERT_TRUE(WaitUntil([&] { return !(icon = user.TrayIconCentre()).empty(); }))
        << "the first hide puts the icon in the tray";
    auto mainVisible = [&] {
        for (const std::string& id : user.VisibleWindows(*parlio))
            if (id == main)
                return true;
        return false;
    };
    ASSERT_TRUE(WaitUntil([&] { return !mainVisible(); })) << "the first showing ends";

    const std::string at = std::to_string(icon[0]) + " " + std::to_string(icon[1]);
    x.Sh("xdotool mousemove " + at + " click --repeat 2 --delay 80 1");
    ASSERT_TRUE(WaitUntil(mainVisible)) << "a double click restores the window";
    x.Sh("xdotool mousemove " + at + " click 3");
    std::string menu;
    ASSERT_TRUE(WaitUntil([&] {
        for (const std::string& id : user.VisibleWindows(*parlio, "")) {
            const std::vector<int> g = user.Geometry(id);
            if (id != main && g.size() == 4 && g[3] > 40)
                menu = id;
        }
        return !menu.empty();
    })) << "the tray menu opens";

    // The restored window's three seconds run out while the menu is open.
    std::this_thread::sleep_for(std::chrono::milliseconds(4000));
    bool menuOpen = false;
    for (const std::string& id : user.VisibleWindows(*parlio, ""))
        menuOpen = menuOpen || id == menu;
    EXPECT_TRUE(menuOpen) << "the tray menu stays open";

    x.Sh("xdotool key Escape");
    EXPECT_TRUE(WaitUntil([&] { return !mainVisible(); }))
        << "the window hides once the menu has closed";
    if (HasFailure())
        x.Screenshot(::testing::TempDir() + "parlio-tray-menu-e2e-failure.png");
}

}  // namespace
}  // namespace parlio::e2e
