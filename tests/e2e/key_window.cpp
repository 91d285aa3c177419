// A window of another program for the end-to-end tests: it prints every character typed into it
// on its standard output at once. With --fullscreen it starts full screen; F11 toggles full screen
// through the window manager, as players and presentations do.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool fullscreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 50, 50, 400, 300, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, fullscreen ? "keywindow-fullscreen" : "keywindow");
    if (fullscreen) {
        // The state set before mapping is the one the window manager starts it in.
        Atom state = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&state), 1);
    }
    XSelectInput(display, window, KeyPressMask | ExposureMask);
    XMapWindow(display, window);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress)
            continue;
        char text[8];
        KeySym key;
        const int n = XLookupString(&event.xkey, text, sizeof text, &key, nullptr);
        if (key == XK_F11) {
            XEvent toggle{};
            toggle.xclient.type = ClientMessage;
            toggle.xclient.window = window;
            toggle.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
            toggle.xclient.format = 32;
            toggle.xclient.data.l[0] = 2;  // _NET_WM_STATE_TOGGLE
            toggle.xclient.data.l[1] =
                static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
            toggle.xclient.data.l[3] = 1;  // a normal application
            XSendEvent(display, RootWindow(display, screen), False,
                       SubstructureRedirectMask | SubstructureNotifyMask, &toggle);
            XFlush(display);
        }
        if (n > 0) {
            std::fwrite(text, 1, static_cast<std::size_t>(n), stdout);
            std::fflush(stdout);
        }
    }
}
