// The tray menu's Pause for an Hour / Resume and Start at Login in the real program, on a private
// X display with a window manager and a tray host.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "parlio_session.h"

namespace parlio::e2e {
namespace {

class TrayItemsE2E : public ::testing::Test {
  protected:
    void TearDown() override {
        if (HasFailure())
            x.Screenshot(::testing::TempDir() + "parlio-tray-items-failure.png");
    }

    // The window is up for 3 s at start, then hidden until the next appearance, clockMs after
    // the start. (An appearance while the tray menu is open would close the menu.)
    void StartAndWaitForTheTray(int clockMs) {
        user.WriteIni("[Parlio]\nFilePath2=" + user.WriteFile("quotes.txt", "Alpha\r\nBeta\r\n") +
                      "\nClockInterval=" + std::to_string(clockMs) +
                      "\nRemainMaximizedInterval=1500\nTurnOffBeep=1\n");
        parlio = user.Start();
        ASSERT_TRUE(WaitVisible(true));
        ASSERT_TRUE(WaitVisible(false));
        ASSERT_TRUE(WaitUntil([&] { return !user.TrayIconCentre().empty(); }));
    }

    bool WaitVisible(bool visible, int ms = 20000) {
        return WaitUntil([&] { return user.VisibleWindows(*parlio).empty() != visible; }, ms);
    }

    int ParlioWindows() const {
        return std::stoi("0" + x.Sh("xdotool search --onlyvisible --class parlio | wc -l"));
    }

    // Opens the tray menu with the right button and types keys into it.
    void ChooseInTrayMenu(const std::string& keys) {
        const std::vector<int> icon = user.TrayIconCentre();
        ASSERT_EQ(icon.size(), 2u);
        const int before = ParlioWindows();
        // The pointer comes from elsewhere each time, as a user's would; a press that the tray
        // host has not passed on yet is pressed again.
        bool opened = false;
        for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
            x.Sh("xdotool mousemove 400 300 sleep 0.2 mousemove " + std::to_string(icon[0]) + " " +
                 std::to_string(icon[1]) + " sleep 0.2 click 3");
            opened = WaitUntil([&] { return ParlioWindows() > before; }, 5000);
        }
        ASSERT_TRUE(opened) << "the menu opens";
        x.Sh("xdotool key --delay 100 " + keys);
        ASSERT_TRUE(WaitUntil([&] { return ParlioWindows() == before; })) << "the menu closes";
    }

    std::string EntryPath() const { return user.home() + "/config/autostart/parlio.desktop"; }
    bool EntryExists() const { return ::access(EntryPath().c_str(), F_OK) == 0; }

    XSession x{true};
    ParlioUser user{x};
    std::unique_ptr<Process> parlio;
};

TEST_F(TrayItemsE2E, StartAtLoginWritesAndRemovesTheAutostartEntry) {
    StartAndWaitForTheTray(600000);
    EXPECT_FALSE(EntryExists()) << "off until the user turns it on";

    ChooseInTrayMenu("l");
    ASSERT_TRUE(WaitUntil([&] { return EntryExists(); }));
    const std::string entry = ParlioUser::Slurp(EntryPath());
    EXPECT_NE(entry.find("\nExec=" + std::string(PARLIO_BINARY) + "\n"), std::string::npos)
        << entry;
    EXPECT_EQ(x.ShStatus("desktop-file-validate '" + EntryPath() + "'"), 0);

    ChooseInTrayMenu("l");
    EXPECT_TRUE(WaitUntil([&] { return !EntryExists(); })) << "unchecking removes the entry";

    // An entry made elsewhere shows as checked, and unchecking it removes it too.
    std::ofstream(EntryPath()) << "[Desktop Entry]\nType=Application\nName=P\nExec=parlio\n";
    ChooseInTrayMenu("l");
    EXPECT_TRUE(WaitUntil([&] { return !EntryExists(); }));
    EXPECT_TRUE(parlio->Running());
}

TEST_F(TrayItemsE2E, PauseKeepsTheWindowAwayAndResumeBringsTheClockBack) {
    StartAndWaitForTheTray(8000);
    ChooseInTrayMenu("p");
    // An appearance was due 8 s after the start; it does not come.
    EXPECT_FALSE(WaitVisible(true, 10000)) << "no appearance while paused";

    // Resume is the second item (its letter is Restore's too).
    ChooseInTrayMenu("Down Down Return");
    EXPECT_FALSE(WaitVisible(true, 5000)) << "the clock starts afresh: a full 8 s away";
    EXPECT_TRUE(WaitVisible(true, 12000)) << "the next appearance comes";
    EXPECT_TRUE(parlio->Running());
}

}  // namespace
}  // namespace parlio::e2e
