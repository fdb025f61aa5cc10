// SPDX-License-Identifier: MIT
#pragma once

// Sends what has been painted to the display server at once.

struct wl_display;

namespace velmora {

// On Wayland a repaint stays in the client's queue until the event loop
// runs again, and a running animation never lets it run; flush() sends it
// by hand. Elsewhere the repaint has reached the server already and
// flush() does nothing. Made once the application is.
class DisplayConnection {
public:
    DisplayConnection();

    void flush() const;

private:
    wl_display* wayland_;  // none outside Wayland
};

}  // namespace velmora
