/*
 * Tests the hour-long pause of the display cycle on FakeTimers, so time moves only when a test
 * advances it. Each clock firing is counted as an appearance before it is handed to the cycle.
 * Each next-event report from the cycle is recorded in told. The tests check three things: no
 * appearance comes during the pause; both its end and Resume restart the clock with a full
 * interval; and the pending hide and Exit still work while paused.
 */
#include "mainwnd/pause.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fakes/fake_timers.h"
#include "mainwnd/display_cycle.h"
#include "mainwnd/identifiers.h"

namespace parlio {
namespace {

using Kind = NextEvent::Kind;

// The window and its tray, counting what the cycle does to them.
struct Host : Tone, TrayIcon, QuotationWindow, MenuState {
    // Counted by the timer hook, not by DisplayQuotation.
    int appearances = 0;
    int hides = 0;
    void Play() override {}
    bool IsAvailable() const override { return true; }
    void Add() override {}
    void Remove() override {}
    bool DisplayQuotation() override { return true; }
    void OnOptions() override {}
    void ShowRestored(bool) override {}
    void Hide() override { ++hides; }
    void EndRun() override {}
    bool IsOpen() const override { return false; }
};

// The display cycle on simulated time: an appearance every 10 s, up for 2 s.
class PauseTest : public ::testing::Test {
  protected:
    PauseTest() {
        settings.ClockInterval = 10000;
        settings.RemainMaximizedInterval = 2000;
        // Counts IDT_CLOCK firings first, then passes every firing on to the cycle.
        timers.fired = [this](int id) {
            if (id == IDT_CLOCK)
                ++host.appearances;
            cycle.OnTimer(id);
        };
        cycle.SetNextListener([this](const NextEvent& next) { told.push_back(next); });
        cycle.StartClock();
        // Starts the clock and the first remain period, so the test begins with the window up.
        cycle.StartFirstRemain();
    }
    QuotationSettings settings;
    fakes::FakeTimers timers;
    Host host;
    DisplayCycle cycle{settings, timers, host, host, host, host};
    std::vector<NextEvent> told;
};

TEST_F(PauseTest, NoAppearanceForAnHourThenTheClockStartsAfresh) {
    // Four seconds into the first ten-second interval.
    timers.Advance(4000);
    // Clearing the reports leaves only the one the pause sends.
    told.clear();
    cycle.OnPause();
    EXPECT_TRUE(cycle.paused());
    EXPECT_EQ(told, (std::vector<NextEvent>{{Kind::PauseEnds, kPauseInterval}}));

    // Commands that restart the timers do not bring the clock back while paused.
    cycle.OnAnotherOne();
    // Killing and restarting both timers while paused must leave the clock off.
    cycle.KillBoth();
    cycle.StartBoth();
    // One millisecond short of the hour: the pause is still running.
    timers.Advance(kPauseInterval - 1);
    EXPECT_EQ(host.appearances, 0) << "no appearance during the hour";
    EXPECT_TRUE(cycle.paused());

    told.clear();
    timers.Advance(1);
    EXPECT_FALSE(cycle.paused()) << "the hour is over";
    EXPECT_FALSE(timers.IsActive(IDT_PAUSE));
    // The clock gets a whole 10000 ms from the pause's end, not the time that was left before the
    // pause.
    EXPECT_EQ(timers.Remaining(IDT_CLOCK), 10000) << "a full interval from the pause's end";
    EXPECT_EQ(told, (std::vector<NextEvent>{{Kind::Quotation, 10000}}));
    timers.Advance(10000);
    EXPECT_EQ(host.appearances, 1);
}

TEST_F(PauseTest, ResumeBringsTheClockBackAfresh) {
    timers.Advance(9000);  // one second before an appearance
    cycle.OnPause();
    // 9000 + 5000 passes the 10000 ms point at which the clock was due.
    timers.Advance(5000);
    EXPECT_EQ(host.appearances, 0) << "the appearance that fell due in the pause never came";

    told.clear();
    cycle.OnResume();
    EXPECT_FALSE(cycle.paused());
    EXPECT_FALSE(timers.IsActive(IDT_PAUSE));
    // Resume restarts the clock with a whole interval, as the end of the hour does.
    EXPECT_EQ(timers.Remaining(IDT_CLOCK), 10000);
    EXPECT_EQ(told, (std::vector<NextEvent>{{Kind::Quotation, 10000}}));
    // At 9999 ms no appearance has come; the one at 10000 ms is the first.
    timers.Advance(9999);
    EXPECT_EQ(host.appearances, 0);
    timers.Advance(1);
    EXPECT_EQ(host.appearances, 1);
    EXPECT_EQ(told.back(), (NextEvent{Kind::Quotation, 10000})) << "each appearance tells the next";

    // Resume when not paused changes nothing; the hour's timer is gone with the pause.
    cycle.OnResume();
    // The clock that the previous Resume started is still running after this one.
    EXPECT_EQ(timers.Remaining(IDT_CLOCK), 10000);
    // Running a whole hour shows that no pause timer remains to fire.
    timers.Advance(kPauseInterval);
    EXPECT_FALSE(cycle.paused());
}

TEST_F(PauseTest, APausedWindowStillHidesAndExitEndsThePause) {
    cycle.OnPause();
    timers.Advance(4000);
    // The remain timer started in the constructor fires within these 4 s and hides the window,
    // even though the cycle is paused.
    EXPECT_EQ(host.hides, 1) << "the window that was up hides on time";
    // Exit stops the pause timer and the clock and clears the paused state.
    cycle.OnExit();
    EXPECT_FALSE(cycle.paused());
    EXPECT_FALSE(timers.IsActive(IDT_PAUSE));
    EXPECT_FALSE(timers.IsActive(IDT_CLOCK));
}

TEST(TrayTip, SaysWhatComesNext) {
    // The caller supplies the time already formatted, so both 24-hour and AM/PM forms pass through
    // unchanged.
    EXPECT_EQ(TrayTipText(Kind::Quotation, "14:20"), "Parlio - next quotation at 14:20");
    EXPECT_EQ(TrayTipText(Kind::PauseEnds, "3:05 PM"), "Parlio - paused until 3:05 PM");
}

}  // namespace
}  // namespace parlio
