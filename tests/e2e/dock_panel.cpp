// SPDX-License-Identifier: MIT
// dock_panel HEIGHT: a desktop panel along the bottom of the X screen, as
// KDE's is: a dock window HEIGHT pixels high that reserves its strip through
// _NET_WM_STRUT and _NET_WM_STRUT_PARTIAL, so the window manager takes it out
// of the work area it gives other windows. Prints "ready" once it is mapped,
// then stays until it is stopped.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int height = argc == 2 ? std::atoi(argv[1]) : 0;
    if (height <= 0) {
        std::fprintf(stderr, "usage: dock_panel HEIGHT\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "dock_panel: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int bottom = DisplayHeight(display, screen);
    const Window panel = XCreateSimpleWindow(display, RootWindow(display, screen), 0,
                                             bottom - height, width, height, 0, 0, 0x202326);
    XStoreName(display, panel, "panel");
    XClassHint classHint{const_cast<char*>("panel"), const_cast<char*>("panel")};
    XSetClassHint(display, panel, &classHint);

    const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    const auto setCardinals = [&](const char* name, const long* values, int count) {
        XChangeProperty(display, panel, atom(name), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values), count);
    };
    const Atom dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(display, panel, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom
    const long strut[4] = {0, 0, 0, height};
    setCardinals("_NET_WM_STRUT", strut, 4);
    // ... then the start and end of each strip along its edge; the bottom one
    // runs the whole width.
    const long strutPartial[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    setCardinals("_NET_WM_STRUT_PARTIAL", strutPartial, 12);

    XSelectInput(display, panel, StructureNotifyMask);
    XMapWindow(display, panel);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            // Some window managers place a dock themselves: keep it at the
            // foot of the screen.
            XMoveWindow(display, panel, 0, bottom - height);
            XSync(display, False);
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
