#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "platform/desktop_services.h"

namespace parlio {

// One QTimer per identifier; each expiry calls fired with the identifier.
class QtTimers final : public Timers {
  public:
    explicit QtTimers(std::function<void(int)> fired) : m_fired(std::move(fired)) {}
    void SetTimer(int id, int periodMs) override;
    void KillTimer(int id) override;
    bool IsActive(int id) const;
    // Milliseconds until the timer fires; -1 when it is not running.
    int RemainingTime(int id) const;

  private:
    std::function<void(int)> m_fired;
    std::map<int, std::unique_ptr<QTimer>> m_timers;
};

}  // namespace parlio
