// SPDX-License-Identifier: MIT
// dock_panel HEIGHT [LEFT WIDTH BOTTOM]: a desktop panel along the bottom of
// the X screen, as KDE's is, or along the foot of one monitor, LEFT to
// LEFT + WIDTH with its foot at BOTTOM: a dock window HEIGHT pixels high that
// reserves its strip through _NET_WM_STRUT and _NET_WM_STRUT_PARTIAL, so the
// window manager takes it out of the work area it gives other windows.
// Prints "ready" once it is mapped, then stays until it is stopped.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int height = argc == 2 || argc == 5 ? std::atoi(argv[1]) : 0;
    if (height <= 0) {
        std::fprintf(stderr, "usage: dock_panel HEIGHT [LEFT WIDTH BOTTOM]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "dock_panel: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int rootHeight = DisplayHeight(display, screen);
    const int left = argc == 5 ? std::atoi(argv[2]) : 0;
    const int width = argc == 5 ? std::atoi(argv[3]) : DisplayWidth(display, screen);
    const int bottom = argc == 5 ? std::atoi(argv[4]) : rootHeight;
    const Window panel = XCreateSimpleWindow(display, RootWindow(display, screen), left,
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
    // left, right, top, bottom, each reaching in from the X screen's edge
    const long reserved = rootHeight - bottom + height;
    const long strut[4] = {0, 0, 0, reserved};
    setCardinals("_NET_WM_STRUT", strut, 4);
    // ... then the first and last pixel of each strip along its edge.
    const long strutPartial[12] = {0, 0, 0, reserved, 0, 0, 0, 0, 0, 0, left, left + width - 1};
    setCardinals("_NET_WM_STRUT_PARTIAL", strutPartial, 12);

    XSelectInput(display, panel, StructureNotifyMask);
    XMapWindow(display, panel);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            // Some window managers place a dock themselves: keep it at the
            // foot of the screen.
            XMoveWindow(display, panel, left, bottom - height);
            XSync(display, False);
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
