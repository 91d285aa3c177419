#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "i18n/translatable.h"
#include "platform/desktop_services.h"

namespace parlio {

inline constexpr int IDT_PAUSE = 107;                  // ends the pause
inline constexpr int kPauseInterval = 60 * 60 * 1000;  // an hour

// What comes next, for the tray icon's tip, so many milliseconds from now.
struct NextEvent {
    enum class Kind { Quotation, PauseEnds };
    Kind kind = Kind::Quotation;
    std::int64_t inMs = 0;
    bool operator==(const NextEvent&) const = default;
};

// The tray icon's tip for what comes next at time (in the locale's short form): "Parlio - next
// quotation at 14:20" or "Parlio - paused until 15:05".
std::string TrayTipText(NextEvent::Kind kind, std::string_view time);
// The tip's English text for kind, with %1 where the time goes, for the translations.
std::string_view TrayTipPattern(NextEvent::Kind kind);

// An hour without appearances, on its own timer. While it lasts the appearance clock stands;
// when the hour is over or the user resumes, restartClock starts it afresh.
class AppearancePause {
  public:
    AppearancePause(Timers& timers, std::function<void()> restartClock);

    bool paused() const { return m_paused; }
    void Begin();
    // Ends the pause early; the clock starts afresh.
    void Resume();
    // true when id was the pause's own timer: the hour is over and the clock starts afresh.
    bool OnTimer(int id);
    // Ends the pause with no clock to restart (the program is ending).
    void Cancel();

  private:
    Timers& m_timers;
    std::function<void()> m_restartClock;
    bool m_paused = false;
};

}  // namespace parlio
