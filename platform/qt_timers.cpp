/*
 * Keeps one lazily made QTimer per id in a map; a timer is stopped but never removed, so an id
 * keeps its timer and its connection across kills and restarts.
 */
#include "platform/qt_timers.h"

namespace parlio {

void QtTimers::SetTimer(int id, int periodMs) {
    // operator[] inserts an empty pointer for a new id, which is filled just below.
    std::unique_ptr<QTimer>& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::CoarseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { m_fired(id); });
    }
    timer->start(periodMs);  // restarts a running timer
}

void QtTimers::KillTimer(int id) {
    if (auto it = m_timers.find(id); it != m_timers.end())
        it->second->stop();
}

bool QtTimers::IsActive(int id) const {
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second->isActive();
}

int QtTimers::RemainingTime(int id) const {
    auto it = m_timers.find(id);
    return it == m_timers.end() ? -1 : it->second->remainingTime();
}

}  // namespace parlio
