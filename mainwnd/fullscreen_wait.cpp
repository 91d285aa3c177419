/*
 * Holds a due appearance while the active window is full screen, and calls appear once when the
 * watcher reports that full screen ended.
 */
#include "mainwnd/fullscreen_wait.h"

#include <utility>

namespace parlio {

FullscreenWait::FullscreenWait(FullscreenWatcher& watcher, std::function<void()> appear)
    : m_watcher(watcher), m_appear(std::move(appear)) {
    m_watcher.SetListener([this](bool fullscreen) { OnFullscreenChanged(fullscreen); });
}

FullscreenWait::~FullscreenWait() {
    // Clears the listener, so the watcher keeps no callback into this object.
    m_watcher.SetListener({});
}

bool FullscreenWait::Hold() {
    if (!m_watcher.ActiveWindowIsFullscreen())
        return false;
    m_bHeld = true;
    return true;
}

void FullscreenWait::OnFullscreenChanged(bool fullscreen) {
    // A report that full screen began, or a report with nothing held, changes nothing.
    if (fullscreen || !m_bHeld)
        return;
    m_bHeld = false;
    m_appear();
}

}  // namespace parlio
