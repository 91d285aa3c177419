/*
 * Builds the tray tip for what comes next, and runs the hour-long pause on its own timer. When the
 * pause ends by timeout or by Resume, restartClock is called; Cancel ends the pause without
 * restarting the clock.
 */
#include "mainwnd/pause.h"

namespace parlio {

std::string_view TrayTipPattern(NextEvent::Kind kind) {
    return kind == NextEvent::Kind::Quotation
               ? PARLIO_TRANSLATABLE("TrayMenu", "Parlio - next quotation at %1")
               : PARLIO_TRANSLATABLE("TrayMenu", "Parlio - paused until %1");
}

std::string TrayTipText(NextEvent::Kind kind, std::string_view time) {
    std::string text(TrayTipPattern(kind));
    // Each pattern holds %1 once; "Parlio - paused until %1" with "15:05" gives "Parlio - paused
    // until 15:05".
    const std::size_t at = text.find("%1");
    text.replace(at, 2, time);
    return text;
}

AppearancePause::AppearancePause(Timers& timers, std::function<void()> restartClock)
    : m_timers(timers), m_restartClock(std::move(restartClock)) {}

void AppearancePause::Begin() {
    m_paused = true;
    // A second Begin starts the hour again.
    m_timers.SetTimer(IDT_PAUSE, kPauseInterval);
}

void AppearancePause::Resume() {
    if (!m_paused)
        return;
    Cancel();
    m_restartClock();
}

bool AppearancePause::OnTimer(int id) {
    if (id != IDT_PAUSE)
        return false;
    if (m_paused)
        Resume();
    else
        m_timers.KillTimer(IDT_PAUSE);
    return true;
}

void AppearancePause::Cancel() {
    m_timers.KillTimer(IDT_PAUSE);
    m_paused = false;
}

}  // namespace parlio
