// A timed appearance never takes the keyboard from the user's window and waits while that window
// is full screen; a click on the window makes it the active one, and so it is after Another one
// from its menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

class FocusE2E : public ::testing::Test {
  protected:
    void TearDown() override {
        if (HasFailure())
            x.Screenshot(::testing::TempDir() + "parlio-focus-e2e-failure.png");
    }

    void StartParlio(int clockMs, int remainMs) {
        user.WriteIni("[Parlio]\nFilePath2=" + user.WriteFile("quotes.txt", "Alpha\r\nBeta\r\n") +
                      "\nClockInterval=" + std::to_string(clockMs) + "\nRemainMaximizedInterval=" +
                      std::to_string(remainMs) + "\nReadSequential=1\nTurnOffBeep=1\n");
        parlio = user.Start();
    }

    // The main window while it is on screen (the tray icon's window bears the name too).
    std::string MainWindow() {
        for (const std::string& id : user.VisibleWindows(*parlio)) {
            const std::vector<int> g = user.Geometry(id);
            if (g.size() == 4 && g[2] == 369)
                return id;
        }
        return {};
    }
    bool WaitMainWindow(bool visible, int ms) {
        return WaitUntil([&] { return MainWindow().empty() != visible; }, ms);
    }

    // Another program's window, made the active one.
    std::unique_ptr<Process> StartKeyWindow(const std::string& title, bool fullscreen) {
        std::vector<std::string> argv{PARLIO_KEY_WINDOW};
        if (fullscreen)
            argv.push_back("--fullscreen");
        auto p = std::make_unique<Process>(x, argv);
        std::string id;
        EXPECT_TRUE(WaitUntil([&] {
            id = x.Sh("xdotool search --onlyvisible --name \"^" + title + "$\" | head -1");
            return !id.empty();
        }));
        id.erase(id.find_last_not_of('\n') + 1);
        x.Sh("xdotool windowactivate --sync " + id);
        keyWindow = id;
        return p;
    }

    std::string ActiveWindow() const {
        std::string id = x.Sh("xdotool getactivewindow");
        return id.substr(0, id.find('\n'));
    }

    // The managed windows from bottom to top, as decimal ids.
    std::vector<std::string> Stacking() const {
        std::istringstream s(x.Sh("xprop -root _NET_CLIENT_LIST_STACKING | tr -d , | cut -d# -f2"));
        std::vector<std::string> ids;
        for (std::string hex; s >> hex;)
            ids.push_back(std::to_string(std::stoul(hex, nullptr, 16)));
        return ids;
    }

    XSession x{true};
    ParlioUser user{x};
    std::unique_ptr<Process> parlio;
    std::string keyWindow;
};

TEST_F(FocusE2E, ATimedAppearanceComesAboveWithoutTakingTheKeysAndAClickActivatesIt) {
    StartParlio(8000, 30000);
    ASSERT_TRUE(WaitMainWindow(true, 20000));
    // The user dismisses the first showing with Enter; the next one is due 8 s after the start.
    x.Sh("xdotool windowactivate --sync " + MainWindow() + " key Return");
    ASSERT_TRUE(WaitMainWindow(false, 3000));
    auto keys = StartKeyWindow("keywindow", false);
    ASSERT_EQ(ActiveWindow(), keyWindow);

    // The user types on, before the appearance and for a while after it.
    std::string typed;
    std::string main;
    std::string activeAtAppearance;
    for (int after = 0; after < 6;) {
        ASSERT_EQ(x.ShStatus("xdotool type --delay 30 abcdefghij"), 0);
        typed += "abcdefghij";
        if (main.empty()) {
            main = MainWindow();
            if (!main.empty())
                activeAtAppearance = ActiveWindow();
        } else {
            ++after;
        }
        ASSERT_LT(typed.size(), 2000u) << "no appearance came";
    }
    EXPECT_EQ(activeAtAppearance, keyWindow) << "the keyboard stays with the user's window";
    EXPECT_EQ(ActiveWindow(), keyWindow);
    const auto order = Stacking();
    const auto at = [&](const std::string& id) {
        return std::find(order.begin(), order.end(), id) - order.begin();
    };
    EXPECT_LT(at(main), static_cast<long>(order.size()));
    EXPECT_GT(at(main), at(keyWindow)) << "the window comes above the user's window";
    EXPECT_TRUE(WaitUntil([&] { return keys->Output() == typed; }, 3000))
        << "lost keys: " << typed.size() - keys->Output().size();

    // A click on the parchment activates it; then Escape does nothing and Enter dismisses it.
    const std::vector<int> g = user.Geometry(main);
    ASSERT_EQ(g.size(), 4u);
    x.Sh("xdotool mousemove " + std::to_string(g[0] + 180) + " " + std::to_string(g[1] + 250) +
         " click 1");
    ASSERT_TRUE(WaitUntil([&] { return ActiveWindow() == main; }, 3000));
    x.Sh("xdotool key Escape");
    EXPECT_FALSE(WaitMainWindow(false, 500)) << "Escape never hides the window";
    x.Sh("xdotool key Return");
    EXPECT_TRUE(WaitMainWindow(false, 2000)) << "Enter dismisses it";
    EXPECT_EQ(keys->Output(), typed) << "and neither key reached the other window";
}

TEST_F(FocusE2E, AfterAnotherOneFromItsMenuTheWindowIsActiveForEnterAndEscape) {
    StartParlio(8000, 30000);
    ASSERT_TRUE(WaitMainWindow(true, 20000));
    x.Sh("xdotool windowactivate --sync " + MainWindow() + " key Return");
    ASSERT_TRUE(WaitMainWindow(false, 3000));
    auto keys = StartKeyWindow("keywindow", false);

    // The timed appearance leaves the keyboard with the user's window.
    ASSERT_TRUE(WaitMainWindow(true, 20000));
    const std::string main = MainWindow();
    EXPECT_EQ(ActiveWindow(), keyWindow);
    const std::string before = user.ReadIni();
    ASSERT_NE(before.find("LastDisplayed=2"), std::string::npos) << before;

    // Space on the menu button, which has the window's focus, opens the menu over the button's
    // lower right part; A chooses Another one. The keys go straight to the window, which leaves
    // it inactive (a click would not: the toolkit asks for the keyboard on a click), so only the
    // program's own request can make it the active one.
    const std::vector<int> g = user.Geometry(main);
    ASSERT_EQ(g.size(), 4u);
    const auto menu = [&] {
        for (const std::string& id : user.VisibleWindows(*parlio, "")) {
            const std::vector<int> r = user.Geometry(id);
            if (r.size() == 4 && r[0] == g[0] + 361 && r[1] == g[1] + 18)
                return id;
        }
        return std::string();
    };
    x.Sh("xdotool key --window " + main + " space");
    std::string menuId;
    ASSERT_TRUE(WaitUntil([&] { return !(menuId = menu()).empty(); }, 3000)) << "the menu opens";
    EXPECT_EQ(ActiveWindow(), keyWindow) << "opening the menu left the keyboard where it was";
    x.Sh("xdotool key --window " + menuId + " a");
    ASSERT_TRUE(WaitUntil(
        [&] { return user.ReadIni().find("LastDisplayed=1") != std::string::npos; }, 3000))
        << "Another one shows the next quotation (the file's first again): " << user.ReadIni();
    EXPECT_TRUE(WaitUntil([&] { return menu().empty(); }, 3000));
    EXPECT_TRUE(WaitUntil([&] { return ActiveWindow() == main; }, 3000))
        << "the window the user chose from is the active one";

    // Escape leaves it; Enter dismisses it; neither reaches the other window.
    const std::string typed = keys->Output();
    x.Sh("xdotool key Escape");
    EXPECT_FALSE(WaitMainWindow(false, 500)) << "Escape never hides the window";
    x.Sh("xdotool key Return");
    EXPECT_TRUE(WaitMainWindow(false, 2000)) << "Enter dismisses it";
    EXPECT_EQ(keys->Output(), typed);
}

TEST_F(FocusE2E, AnAppearanceWaitsWhileTheActiveWindowIsFullScreen) {
    StartParlio(9000, 1500);
    ASSERT_TRUE(WaitMainWindow(true, 20000));
    ASSERT_TRUE(WaitMainWindow(false, 10000)) << "the first showing ends after 3 s";
    auto video = StartKeyWindow("keywindow-fullscreen", true);
    ASSERT_NE(x.Sh("xprop -id " + keyWindow + " _NET_WM_STATE").find("FULLSCREEN"),
              std::string::npos);

    const auto fullscreen = [&] {
        return x.Sh("xprop -id " + keyWindow + " _NET_WM_STATE").find("FULLSCREEN") !=
               std::string::npos;
    };

    // The appearance due 9 s after the start does not come while the window is full screen...
    EXPECT_FALSE(WaitMainWindow(true, 8000));
    // ...and comes as soon as it leaves full screen, well before the next one would be due (18 s).
    x.Sh("xdotool key F11");
    ASSERT_TRUE(WaitUntil([&] { return !fullscreen(); }, 3000));
    EXPECT_TRUE(WaitMainWindow(true, 2500));
    EXPECT_EQ(ActiveWindow(), keyWindow);

    // Full screen again: the one due at 18 s waits too, until the window is closed.
    ASSERT_TRUE(WaitMainWindow(false, 5000));
    x.Sh("xdotool key F11");
    ASSERT_TRUE(WaitUntil([&] { return fullscreen(); }, 3000));
    EXPECT_FALSE(WaitMainWindow(true, 7000));
    video->Kill();
    EXPECT_TRUE(WaitMainWindow(true, 2500));
}

}  // namespace
}  // namespace parlio::e2e
