#pragma once

#include <cstdint>

#include "app/settings.h"
#include "mainwnd/pause.h"
#include "platform/desktop_services.h"

namespace parlio {

// What the display cycle asks of the main window.
class QuotationWindow {
  public:
    virtual ~QuotationWindow() = default;
    // Shows the next quotation; false when the file was missing or empty (already reported).
    virtual bool DisplayQuotation() = 0;
    virtual void OnOptions() = 0;
    // Makes the window visible where it stood, restored if minimised, above the other windows;
    // foreground: it also takes the keyboard (the user asked for it), else the keyboard stays
    // with the window the user works in.
    virtual void ShowRestored(bool foreground) = 0;
    virtual void Hide() = 0;
    // Ends the program's run.
    virtual void EndRun() = 0;
};

// Whether the drawn menu is open.
class MenuState {
  public:
    virtual ~MenuState() = default;
    virtual bool IsOpen() const = 0;
};

// A period in milliseconds as a timer can take it: a hand-edited value below one second is taken
// as one second (never a busy loop), one beyond what a timer holds as the largest it holds.
int TimerPeriod(std::int64_t milliseconds);

// The rhythm of appearances: IDT_CLOCK brings the window up with a new quotation every
// ClockInterval, IDT_REMAIN hides it RemainMaximizedInterval later, and the tray icon is added by
// the first hide and stays until the end.
class DisplayCycle {
  public:
    enum class Phase { Starting, VisibleHidePending, VisibleNoHide, Hidden, Ended };

    DisplayCycle(const QuotationSettings& settings, Timers& timers, Tone& tone, TrayIcon& tray,
                 QuotationWindow& window, const MenuState& menu);

    void StartClock();
    // The first showing lasts twice as long as later ones.
    void StartFirstRemain();

    void OnTimer(int id);
    void OnThanks();
    void OnAnotherOne();
    void OnRestore();
    void OnExit();
    // An hour without appearances; Resume ends it early. Either way the clock then starts afresh.
    void OnPause();
    void OnResume();
    bool paused() const { return m_pause.paused(); }
    // Told what comes next whenever that changes, for the tray icon's tip.
    void SetNextListener(std::function<void(const NextEvent&)> listener) {
        m_onNext = std::move(listener);
    }

    // Around the commands that must not be interrupted.
    void KillBoth();
    void StartBoth();
    void KillRemain();
    void StartRemain();

    Phase phase() const { return m_phase; }

  private:
    void TellNext(const NextEvent& next);

    const QuotationSettings& m_settings;
    Timers& m_timers;
    Tone& m_tone;
    TrayIcon& m_tray;
    QuotationWindow& m_window;
    const MenuState& m_menu;
    AppearancePause m_pause{m_timers, [this] { StartClock(); }};
    std::function<void(const NextEvent&)> m_onNext;
    Phase m_phase = Phase::Starting;
};

}  // namespace parlio
