#pragma once

#include <functional>

#include "platform/fullscreen_watcher.h"

namespace parlio::fakes {

// A full-screen state that the test sets; Set reports a change to the listener as the real
// watcher does.
class FakeFullscreenWatcher final : public FullscreenWatcher {
  public:
    bool ActiveWindowIsFullscreen() const override { return fullscreen; }
    void SetListener(std::function<void(bool)> changed) override { listener = std::move(changed); }
    void Set(bool value) {
        if (value == fullscreen)
            return;
        fullscreen = value;
        if (listener)
            listener(value);
    }

    bool fullscreen = false;
    std::function<void(bool)> listener;
};

}  // namespace parlio::fakes
