#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/desktop_services.h"

namespace parlio::fakes {

// Window timers on simulated time: each runs until killed and fires every period, as a window
// timer does; Advance moves the time on and fires what falls due, in order.
class FakeTimers final : public Timers {
  public:
    void SetTimer(int id, int periodMs) override { m_timers[id] = {periodMs, now + periodMs}; }
    void KillTimer(int id) override { m_timers.erase(id); }
    bool IsActive(int id) const { return m_timers.count(id) != 0; }
    // Milliseconds until the timer fires; -1 when it is not running.
    std::int64_t Remaining(int id) const {
        const auto it = m_timers.find(id);
        return it == m_timers.end() ? -1 : it->second.due - now;
    }

    // Moves the time on by ms, calling fired for every expiry on the way.
    void Advance(std::int64_t ms) {
        const std::int64_t end = now + ms;
        for (;;) {
            auto next = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
                if (it->second.due <= end &&
                    (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            }
            if (next == m_timers.end())
                break;
            now = next->second.due;
            next->second.due += next->second.period;
            if (fired)
                fired(next->first);
        }
        now = end;
    }

    std::int64_t now = 0;
    std::function<void(int)> fired;

  private:
    struct Timer {
        std::int64_t period;
        std::int64_t due;
    };
    std::map<int, Timer> m_timers;
};

}  // namespace parlio::fakes
