#pragma once

#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <memory>

#include "platform/fullscreen_watcher.h"

namespace parlio {

// Follows the active window of an X display through the window manager's own properties: the
// root window's _NET_ACTIVE_WINDOW and that window's _NET_WM_STATE. It listens on a connection of
// its own, so it wakes only when one of them changes.
class X11FullscreenWatcher final : public FullscreenWatcher {
  public:
    // display as for xcb_connect; nullptr is the one named by DISPLAY. Without a display, or
    // once the connection breaks, nothing is full screen.
    explicit X11FullscreenWatcher(const char* display = nullptr);
    ~X11FullscreenWatcher() override;
    X11FullscreenWatcher(const X11FullscreenWatcher&) = delete;
    X11FullscreenWatcher& operator=(const X11FullscreenWatcher&) = delete;

    bool ActiveWindowIsFullscreen() const override { return m_bFullscreen; }
    void SetListener(std::function<void(bool)> changed) override { m_changed = std::move(changed); }
    bool connected() const { return m_notifier != nullptr; }

  private:
    void ReadEvents();
    void FollowActiveWindow();
    bool ReadFullscreen() const;
    void Update(bool fullscreen);
    void Disconnect();

    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_window_t m_active = XCB_NONE;
    xcb_atom_t m_atomActive = XCB_NONE;
    xcb_atom_t m_atomState = XCB_NONE;
    xcb_atom_t m_atomFullscreen = XCB_NONE;
    bool m_bFullscreen = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void(bool)> m_changed;
};

}  // namespace parlio
