// SPDX-License-Identifier: MIT
#pragma once

// How large the window opens: the whole form where the desktop has room for
// it, else as much as fits, title bar and frame included, with room for the
// scroll bars that then show the rest.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace velmora {

// A window's frame is not known before it is shown: room for the tallest
// title bar and borders of the common desktops (GNOME's, 37 pixels, and
// KDE's Breeze among them).
inline constexpr QMargins kFrameRoom(4, 48, 4, 4);

// Where a desktop publishes no work area (a Wayland compositor tells a Qt 6.4
// client nothing of its panels), room for one panel along an edge.
inline constexpr int kPanelRoom = 48;

// What the desktop leaves for a new window on one screen, in the screen's
// logical pixels.
struct ScreenRoom {
    QRect screen;     // the whole screen
    QRect available;  // its work area; the whole screen where none is known
};

// The largest client area `room` leaves a window, its frame included.
QSize largestClientSize(const ScreenRoom& room);

// The client size to open with, for a form of `form` on `room`, with scroll
// bars `scrollBarExtent` across.
QSize openingSize(QSize form, const ScreenRoom& room, int scrollBarExtent);

}  // namespace velmora
