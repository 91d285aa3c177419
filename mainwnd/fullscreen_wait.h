#pragma once

#include <functional>

#include "platform/fullscreen_watcher.h"

namespace parlio {

// An appearance that falls due while the active window is full screen waits until that window
// leaves full screen or another window becomes active, then comes at once. Appearances that fall
// due meanwhile are one and the same: a single one comes. No timer runs while it waits.
class FullscreenWait {
  public:
    // appear brings the window up; it is called by Release when an appearance was held.
    FullscreenWait(FullscreenWatcher& watcher, std::function<void()> appear);
    ~FullscreenWait();
    FullscreenWait(const FullscreenWait&) = delete;
    FullscreenWait& operator=(const FullscreenWait&) = delete;

    // Called when an appearance falls due: true when it is held (the caller shows nothing now).
    bool Hold();
    // Forgets a held appearance (the program is ending, or the window was brought up anyway).
    void Cancel() { m_bHeld = false; }
    bool holding() const { return m_bHeld; }

  private:
    void OnFullscreenChanged(bool fullscreen);

    FullscreenWatcher& m_watcher;
    std::function<void()> m_appear;
    bool m_bHeld = false;
};

}  // namespace parlio
