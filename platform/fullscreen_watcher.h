#pragma once

#include <functional>

namespace parlio {

// Tells whether the window the user works in (the active window) is full screen: a video, a
// presentation, a game. Changes are reported as they happen, never found by polling.
class FullscreenWatcher {
  public:
    virtual ~FullscreenWatcher() = default;
    virtual bool ActiveWindowIsFullscreen() const = 0;
    // changed is called with the new answer each time it changes; one listener at a time.
    virtual void SetListener(std::function<void(bool fullscreen)> changed) = 0;
};

// Where the desktop cannot tell (Wayland, no X display): nothing is ever full screen.
class NoFullscreenWatcher final : public FullscreenWatcher {
  public:
    bool ActiveWindowIsFullscreen() const override { return false; }
    void SetListener(std::function<void(bool)>) override {}
};

}  // namespace parlio
