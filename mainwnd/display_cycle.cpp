/*
 * Runs the quotation window's show and hide cycle on two timers: the clock timer shows a new
 * quotation, and the remain timer hides the window again. m_phase records whether the window is
 * hidden, shown with a hide pending, shown with none, or ended. m_pause sees each timer event
 * first and holds the clock while a pause lasts. The commands kill and restart the timers, and
 * m_onNext, when set, is told what comes next and after how long.
 */
#include "mainwnd/display_cycle.h"

#include <algorithm>
#include <limits>

#include "mainwnd/identifiers.h"

namespace parlio {

// Clamps to between 1000 and INT_MAX milliseconds: 0 gives 1000, and 5000000000 gives 2147483647.
int TimerPeriod(std::int64_t milliseconds) {
    constexpr std::int64_t kShortest = 1000;
    constexpr std::int64_t kLongest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(milliseconds, kShortest, kLongest));
}

DisplayCycle::DisplayCycle(const QuotationSettings& settings, Timers& timers, Tone& tone,
                           TrayIcon& tray, QuotationWindow& window, const MenuState& menu)
    : m_settings(settings),
      m_timers(timers),
      m_tone(tone),
      m_tray(tray),
      m_window(window),
      m_menu(menu) {}

void DisplayCycle::StartClock() {
    // While paused the clock stands, whatever command asks for it; it starts when the pause ends.
    if (m_pause.paused())
        return;
    m_timers.SetTimer(IDT_CLOCK, TimerPeriod(m_settings.ClockInterval));
    TellNext({NextEvent::Kind::Quotation, TimerPeriod(m_settings.ClockInterval)});
}

void DisplayCycle::TellNext(const NextEvent& next) {
    if (m_onNext)
        m_onNext(next);
}

void DisplayCycle::OnPause() {
    m_timers.KillTimer(IDT_CLOCK);
    m_pause.Begin();
    TellNext({NextEvent::Kind::PauseEnds, kPauseInterval});
}

void DisplayCycle::OnResume() {
    m_pause.Resume();
}

void DisplayCycle::StartFirstRemain() {
    // Doubled in 64 bits, so a setting of 1500000000 gives 3000000000, which then clamps instead
    // of overflowing int.
    m_timers.SetTimer(IDT_REMAIN,
                      TimerPeriod(2 * std::int64_t{m_settings.RemainMaximizedInterval}));
    m_phase = Phase::VisibleHidePending;
}

void DisplayCycle::StartRemain() {
    m_timers.SetTimer(IDT_REMAIN, TimerPeriod(m_settings.RemainMaximizedInterval));
    // A hidden window stays Hidden while the timer runs; its expiry then hides it again.
    if (m_phase != Phase::Hidden)
        m_phase = Phase::VisibleHidePending;
}

void DisplayCycle::KillRemain() {
    m_timers.KillTimer(IDT_REMAIN);
    // Only a pending hide becomes no hide; Hidden and Ended are left as they are.
    if (m_phase == Phase::VisibleHidePending)
        m_phase = Phase::VisibleNoHide;
}

void DisplayCycle::KillBoth() {
    m_timers.KillTimer(IDT_CLOCK);
    KillRemain();
}

void DisplayCycle::StartBoth() {
    StartClock();
    StartRemain();
}

void DisplayCycle::OnTimer(int id) {
    // Once ended every timer is ignored, as is any timer the pause takes (OnTimer returns true).
    if (m_phase == Phase::Ended || m_pause.OnTimer(id))
        return;
    if (id == IDT_CLOCK) {
        if (m_pause.paused())
            return;
        TellNext({NextEvent::Kind::Quotation, TimerPeriod(m_settings.ClockInterval)});
        if (!m_window.DisplayQuotation())
            m_window.OnOptions();
        // Above the other windows, without taking the keyboard from the user's window.
        m_window.ShowRestored(false);
        // Set before StartRemain, which would otherwise leave Hidden unchanged.
        m_phase = Phase::VisibleHidePending;
        if (m_settings.TurnOffBeep == 0)
            m_tone.Play();
        StartRemain();
    } else if (id == IDT_REMAIN) {
        // The phase becomes VisibleNoHide here; OnThanks moves it on to Hidden.
        KillRemain();
        // While the drawn menu is open the window stays up, with no hide pending.
        if (!m_menu.IsOpen())
            OnThanks();
    }
}

void DisplayCycle::OnThanks() {
    // The clock timer keeps running, so the next quotation still comes.
    m_window.Hide();
    m_tray.Add();
    m_phase = Phase::Hidden;
}

void DisplayCycle::OnAnotherOne() {
    KillBoth();
    if (!m_window.DisplayQuotation())
        m_window.OnOptions();
    StartBoth();
}

void DisplayCycle::OnRestore() {
    m_window.ShowRestored(true);
    // Set before StartRemain for the same reason as in the clock branch.
    m_phase = Phase::VisibleHidePending;
    StartRemain();
}

void DisplayCycle::OnExit() {
    m_tray.Remove();
    KillBoth();
    m_pause.Cancel();
    // Set before EndRun, so any timer event still delivered is ignored.
    m_phase = Phase::Ended;
    m_window.EndRun();
}

}  // namespace parlio
