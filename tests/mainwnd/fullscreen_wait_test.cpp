/*
 * Tests that a quotation whose clock falls due while another window is full screen is held back,
 * then shown once when full screen ends. Host records each timer, tone and window call as a short
 * word. The fixture wires a DisplayCycle to Host and puts a FullscreenWait over a fake watcher in
 * front of it. The clock's firing asks the wait first, and a held appearance reaches the cycle
 * later through the wait's callback. Each test drives the watcher and compares the words logged
 * since the last Take.
 */
#include "mainwnd/fullscreen_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_fullscreen_watcher.h"
#include "mainwnd/display_cycle.h"
#include "mainwnd/identifiers.h"

namespace parlio {
namespace {

using Log = std::vector<std::string>;

// The window, timers, tone and tray of a display cycle, recorded as short words.
struct Host : Timers, Tone, TrayIcon, QuotationWindow, MenuState {
    Log log;
    void SetTimer(int id, int) override {
        // Any id other than IDT_CLOCK is logged as the remain timer.
        log.push_back(id == IDT_CLOCK ? "set clock" : "set remain");
    }
    void KillTimer(int id) override {
        log.push_back(id == IDT_CLOCK ? "kill clock" : "kill remain");
    }
    void Play() override { log.push_back("tone"); }
    bool IsAvailable() const override { return true; }
    void Add() override {}
    void Remove() override {}
    bool DisplayQuotation() override {
        log.push_back("display");
        return true;
    }
    void OnOptions() override {}
    void ShowRestored(bool) override { log.push_back("show"); }
    void Hide() override { log.push_back("hide"); }
    void EndRun() override { log.push_back("end"); }
    bool IsOpen() const override { return false; }
    // Returns the words so far and leaves the log empty, so each expectation sees only what
    // happened since the previous Take.
    Log Take() { return std::exchange(log, {}); }
};

// The cycle behind the wait, as the main window wires them: the clock's timer asks the wait
// first, and the wait brings a held appearance through the same road.
class FullscreenWaitTest : public ::testing::Test {
  protected:
    FullscreenWaitTest() {
        // With the beep on, an appearance logs "tone" between "show" and "set remain".
        settings.TurnOffBeep = 0;
        cycle.StartClock();
        cycle.OnThanks();
        // Discards what starting the cycle logged, so each test begins from an empty log.
        host.Take();
    }
    void ClockFires() {
        // Hold returns true when the wait keeps the appearance back; only on false does the clock
        // reach the cycle at once.
        if (!wait.Hold())
            cycle.OnTimer(IDT_CLOCK);
    }
    const Log kAppearance{"display", "show", "tone", "set remain"};

    QuotationSettings settings;
    Host host;
    DisplayCycle cycle{settings, host, host, host, host, host};
    fakes::FakeFullscreenWatcher watcher;
    // Declared after watcher, so the wait is destroyed first and can let go of the watcher before
    // the watcher itself ends.
    FullscreenWait wait{watcher, [this] { cycle.OnTimer(IDT_CLOCK); }};
};

TEST_F(FullscreenWaitTest, AnAppearanceComesAtOnceWhenNothingIsFullScreen) {
    ClockFires();
    EXPECT_EQ(host.Take(), kAppearance);
    EXPECT_FALSE(wait.holding());
}

TEST_F(FullscreenWaitTest, AnAppearanceWaitsForTheEndOfFullScreenThenComesOnce) {
    watcher.Set(true);
    ClockFires();
    // Two clock firings while full screen is on.
    ClockFires();
    EXPECT_TRUE(host.Take().empty()) << "nothing shows, no tone, no timer is touched";
    EXPECT_EQ(cycle.phase(), DisplayCycle::Phase::Hidden);
    EXPECT_TRUE(wait.holding());

    watcher.Set(false);  // the window left full screen, or another window became active
    // Both held firings produce a single appearance.
    EXPECT_EQ(host.Take(), kAppearance) << "the two that fell due come as one";
    EXPECT_EQ(cycle.phase(), DisplayCycle::Phase::VisibleHidePending);

    // No appearance is held now, so this on-off pair has nothing to release.
    watcher.Set(true);
    watcher.Set(false);
    EXPECT_TRUE(host.Take().empty()) << "full screen coming and going alone shows nothing";
}

TEST_F(FullscreenWaitTest, ACancelledWaitShowsNothingAndTheWaitLetsGoOfTheWatcher) {
    watcher.Set(true);
    ClockFires();
    // Cancel drops the held appearance, so the later end of full screen shows nothing.
    wait.Cancel();
    watcher.Set(false);
    EXPECT_TRUE(host.Take().empty());
    {
        fakes::FakeFullscreenWatcher other;
        {
            // The callback fails the test if it is ever run.
            FullscreenWait shortLived(other, [] { FAIL() << "called after its end"; });
        }
        EXPECT_FALSE(other.listener) << "no listener is left pointing at a wait that is gone";
        // This change must reach no listener, because the wait that registered one is gone.
        other.Set(true);
    }
}

}  // namespace
}  // namespace parlio
