/*
 * Drives DisplayCycle, which turns timer events and commands into calls on the timers, the tone,
 * the tray icon, the quotation window and the menu, and checks both the exact calls and the phase
 * reached. One Recorder stands in for all five collaborators and logs each call as a short phrase,
 * so the expected order of steps is compared in full. The fixture starts the clock and the first
 * hide timer, then empties the log, so each test sees only what its own steps cause. TimerPeriod,
 * which turns a stored period into a timer's milliseconds, is checked on its own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "mainwnd/display_cycle.h"
#include "mainwnd/identifiers.h"

namespace parlio {
namespace {

using Phase = DisplayCycle::Phase;

// Every call to the cycle's collaborators, in order, as short words.
struct Recorder : Timers, Tone, TrayIcon, QuotationWindow, MenuState {
    std::vector<std::string> log;
    // What DisplayQuotation answers; false makes the cycle open Options.
    bool displayOk = true;
    // What IsOpen answers; true stands for an open menu.
    bool menuOpen = false;

    void SetTimer(int id, int ms) override {
        log.push_back("set " + Name(id) + " " + std::to_string(ms));
    }
    void KillTimer(int id) override { log.push_back("kill " + Name(id)); }
    void Play() override { log.push_back("tone"); }
    bool IsAvailable() const override { return true; }
    void Add() override { log.push_back("tray add"); }
    void Remove() override { log.push_back("tray remove"); }
    bool DisplayQuotation() override {
        log.push_back("display");
        return displayOk;
    }
    void OnOptions() override { log.push_back("options"); }
    void ShowRestored(bool foreground) override {
        log.push_back(foreground ? "show active" : "show quietly");
    }
    void Hide() override { log.push_back("hide"); }
    void EndRun() override { log.push_back("end"); }
    bool IsOpen() const override { return menuOpen; }

    // Any id other than the clock or the pause is logged as remain.
    static std::string Name(int id) {
        return id == IDT_CLOCK ? "clock" : id == IDT_PAUSE ? "pause" : "remain";
    }
    // Returns the calls so far and empties the log for the next step.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

class DisplayCycleTest : public ::testing::Test {
  protected:
    DisplayCycleTest() {
        settings.ClockInterval = 4000;
        settings.RemainMaximizedInterval = 1500;
        cycle.StartClock();
        cycle.StartFirstRemain();
        host.Take();
    }
    using Log = std::vector<std::string>;
    QuotationSettings settings;
    Recorder host;
    // Declared after settings and host, so both exist when the cycle is built with references to
    // them.
    DisplayCycle cycle{settings, host, host, host, host, host};
};

TEST_F(DisplayCycleTest, StartRunsTheClockAndTwiceTheVisibleTime) {
    Recorder fresh;
    DisplayCycle start(settings, fresh, fresh, fresh, fresh, fresh);
    start.StartClock();
    start.StartFirstRemain();
    // The first hide waits 3000 ms, twice the 1500 ms visible time.
    EXPECT_EQ(fresh.log, (Log{"set clock 4000", "set remain 3000"}));
    EXPECT_EQ(start.phase(), Phase::VisibleHidePending);
}

TEST_F(DisplayCycleTest, HideTimerHidesToTheTrayUnlessTheMenuIsOpen) {
    host.menuOpen = true;
    cycle.OnTimer(IDT_REMAIN);
    EXPECT_EQ(host.Take(), (Log{"kill remain"}));
    // With the menu open the hide timer is only stopped; the window stays, with no hide pending.
    EXPECT_EQ(cycle.phase(), Phase::VisibleNoHide);

    host.menuOpen = false;
    cycle.OnRestore();
    cycle.OnTimer(IDT_REMAIN);
    EXPECT_EQ(host.Take(),
              (Log{"show active", "set remain 1500", "kill remain", "hide", "tray add"}));
    EXPECT_EQ(cycle.phase(), Phase::Hidden);
}

TEST_F(DisplayCycleTest, AppearanceShowsBeepsAndStartsTheHideTimer) {
    // Thanks first hides the window, so the clock tick below starts from the tray.
    cycle.OnThanks();
    host.Take();
    cycle.OnTimer(IDT_CLOCK);
    EXPECT_EQ(host.Take(), (Log{"display", "show quietly", "tone", "set remain 1500"}))
        << "a timed appearance leaves the keyboard with the user's window";
    EXPECT_EQ(cycle.phase(), Phase::VisibleHidePending);

    settings.TurnOffBeep = 1;
    host.displayOk = false;
    cycle.OnTimer(IDT_CLOCK);
    // With the beep off there is no tone; a failed display opens Options before the window shows.
    EXPECT_EQ(host.Take(), (Log{"display", "options", "show quietly", "set remain 1500"}));
}

TEST_F(DisplayCycleTest, CommandsFollowTheirTimerRules) {
    cycle.OnThanks();
    EXPECT_EQ(host.Take(), (Log{"hide", "tray add"})) << "Thanks touches no timer";

    cycle.OnAnotherOne();
    EXPECT_EQ(host.Take(),
              (Log{"kill clock", "kill remain", "display", "set clock 4000", "set remain 1500"}))
        << "Another one is silent and moves the rhythm";

    host.displayOk = false;
    cycle.OnAnotherOne();
    EXPECT_EQ(host.Take(), (Log{"kill clock", "kill remain", "display", "options", "set clock 4000",
                                "set remain 1500"}));

    cycle.OnRestore();
    EXPECT_EQ(host.Take(), (Log{"show active", "set remain 1500"}))
        << "no quotation, no tone; the user asked for it, so it takes the keyboard";
    EXPECT_EQ(cycle.phase(), Phase::VisibleHidePending);
}

TEST_F(DisplayCycleTest, ExitRemovesTheIconStopsTheTimersAndEnds) {
    cycle.OnExit();
    EXPECT_EQ(host.Take(), (Log{"tray remove", "kill clock", "kill remain", "kill pause", "end"}));
    EXPECT_EQ(cycle.phase(), Phase::Ended);
    cycle.OnTimer(IDT_CLOCK);
    // Once the phase is Ended, OnTimer logs nothing.
    EXPECT_TRUE(host.log.empty()) << "a timer already queued changes nothing after the end";
}

TEST_F(DisplayCycleTest, HideTimerAfterThanksChangesNothing) {
    cycle.OnThanks();
    host.Take();
    cycle.OnTimer(IDT_REMAIN);
    EXPECT_EQ(host.Take(), (Log{"kill remain", "hide", "tray add"}));
    EXPECT_EQ(cycle.phase(), Phase::Hidden);
}

TEST(TimerPeriod, KeepsHandEditedPeriodsSafe) {
    // Periods below 1000, zero and negative included, become 1000; twice INT_MAX stops at INT_MAX.
    const std::pair<std::int64_t, int> cases[] = {
        {4000, 4000}, {1000, 1000}, {999, 1000},
        {0, 1000},    {-5, 1000},   {std::int64_t{INT_MAX} * 2, INT_MAX},
    };
    for (auto [ms, period] : cases)
        EXPECT_EQ(TimerPeriod(ms), period) << ms;
}

}  // namespace
}  // namespace parlio
