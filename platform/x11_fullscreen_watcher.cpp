/*
 * Tracks, over its own XCB connection, whether the window the window manager marks active is
 * fullscreen. The constructor interns three atoms, listens for property changes on the root and
 * reads the active window once. From then on a QSocketNotifier calls ReadEvents whenever the
 * connection has data. ReadEvents only notes which kinds of event arrived, then reads the state
 * again once, through FollowActiveWindow or ReadFullscreen. Every result passes through Update,
 * which calls m_changed only when the value differs from the last one.
 */
#include "platform/x11_fullscreen_watcher.h"

#include <cstdlib>
#include <cstring>

namespace parlio {
namespace {

xcb_atom_t Atom(xcb_connection_t* conn, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(conn, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // Blocks for the server's reply; a failed request gives XCB_NONE. With 0 for only_if_exists
    // the server creates an atom it lacks.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(conn, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

// Property changes of a window; for the active window also its unmapping and its end, since a
// window manager may leave _NET_ACTIVE_WINDOW naming a window that has gone.
void SelectEvents(xcb_connection_t* conn, xcb_window_t window, std::uint32_t mask) {
    // A window that has gone answers with an error event, which the reading ignores.
    xcb_change_window_attributes(conn, window, XCB_CW_EVENT_MASK, &mask);
}

}  // namespace

X11FullscreenWatcher::X11FullscreenWatcher(const char* display) {
    m_conn = xcb_connect(display, nullptr);
    // xcb_connect returns a connection object even when it fails, so it is still freed; a null
    // m_conn then makes ReadEvents return at once.
    if (xcb_connection_has_error(m_conn)) {
        xcb_disconnect(m_conn);
        m_conn = nullptr;
        return;
    }
    // The root window of the first screen, which carries _NET_ACTIVE_WINDOW.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    m_atomActive = Atom(m_conn, "_NET_ACTIVE_WINDOW");
    m_atomState = Atom(m_conn, "_NET_WM_STATE");
    m_atomFullscreen = Atom(m_conn, "_NET_WM_STATE_FULLSCREEN");
    SelectEvents(m_conn, m_root, XCB_EVENT_MASK_PROPERTY_CHANGE);
    FollowActiveWindow();
    m_notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_conn), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
    // Events that arrived with the replies above are already read off the socket.
    ReadEvents();
}

X11FullscreenWatcher::~X11FullscreenWatcher() {
    Disconnect();
}

void X11FullscreenWatcher::Disconnect() {
    // The notifier goes first, so it cannot fire on a socket that is closing.
    m_notifier.reset();
    if (m_conn)
        xcb_disconnect(m_conn);
    m_conn = nullptr;
}

void X11FullscreenWatcher::ReadEvents() {
    if (!m_conn)
        return;
    bool activeChanged = false;
    bool stateChanged = false;
    bool activeGone = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn)) {
        // The top bit marks an event sent by another client; masking it treats such events like
        // the server's own. Errors have type 0, match no case and are dropped.
        switch (event->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                // A root property change means a new active window; a state change counts only for
                // the window being followed.
                if (p->window == m_root && p->atom == m_atomActive)
                    activeChanged = true;
                else if (p->window == m_active && p->atom == m_atomState)
                    stateChanged = true;
                break;
            }
            case XCB_UNMAP_NOTIFY:
                activeGone |=
                    reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == m_active;
                break;
            case XCB_DESTROY_NOTIFY:
                activeGone |=
                    reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == m_active;
                break;
        }
        std::free(event);
    }
    // A broken connection ends the watching for good, and the last report becomes not fullscreen.
    if (xcb_connection_has_error(m_conn)) {
        Disconnect();
        Update(false);
        return;
    }
    // Only one read per batch: a new active window covers a state change, since FollowActiveWindow
    // reads the state too.
    if (activeChanged) {
        FollowActiveWindow();
    } else if (activeGone) {
        // Off the screen: whatever its state says, it covers nothing now.
        Update(false);
    } else if (stateChanged) {
        Update(ReadFullscreen());
    }
}

void X11FullscreenWatcher::FollowActiveWindow() {
    xcb_window_t active = XCB_NONE;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_conn, 0, m_root, m_atomActive, XCB_ATOM_WINDOW, 0, 1);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(m_conn, cookie, nullptr)) {
        // A property that is empty or of another format leaves active as XCB_NONE.
        if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            std::memcpy(&active, xcb_get_property_value(reply), sizeof active);
        std::free(reply);
    }
    if (active != m_active) {
        // Stops listening to the old window, so its events no longer arrive.
        if (m_active != XCB_NONE)
            SelectEvents(m_conn, m_active, XCB_EVENT_MASK_NO_EVENT);
        m_active = active;
        // Listen first, then read, so that no change falls between the two.
        if (m_active != XCB_NONE) {
            SelectEvents(m_conn, m_active,
                         XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        }
    }
    // Reads the state even when the active window is the same one.
    Update(ReadFullscreen());
}

bool X11FullscreenWatcher::ReadFullscreen() const {
    if (m_active == XCB_NONE || m_atomFullscreen == XCB_NONE)
        return false;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_conn, 0, m_active, m_atomState, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(m_conn, cookie, nullptr);
    if (!reply)
        return false;
    bool fullscreen = false;
    if (reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes, four for each atom.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count && !fullscreen; ++i)
            fullscreen = atoms[i] == m_atomFullscreen;
    }
    std::free(reply);
    return fullscreen;
}

void X11FullscreenWatcher::Update(bool fullscreen) {
    // Repeated values are dropped here; when m_changed is unset, only the state is kept.
    if (fullscreen == m_bFullscreen)
        return;
    m_bFullscreen = fullscreen;
    if (m_changed)
        m_changed(fullscreen);
}

}  // namespace parlio
