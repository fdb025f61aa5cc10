// SPDX-License-Identifier: MIT
#include "window/form/opening_size.h"

#include <QMargins>
#include <algorithm>

namespace velmora {

namespace {

// A window's frame is not known before it is shown: room for the tallest
// title bar and borders of the common desktops (GNOME's, 37 pixels, and
// KDE's Breeze among them).
constexpr QMargins kFrameRoom(4, 48, 4, 4);

// Where a desktop publishes no work area (a Wayland compositor tells a Qt 6.4
// client nothing of its panels), room for one panel along an edge.
constexpr int kPanelRoom = 48;

}  // namespace

QSize openingSize(QSize form, const ScreenRoom& room, int scrollBarExtent) {
    QRect area = room.available;
    if (area == room.screen) {
        area.setHeight(area.height() - kPanelRoom);
    }
    const QSize most = area.marginsRemoved(kFrameRoom).size();

    // A bar along one edge takes room from the other direction, which may
    // then need its own.
    QSize size = form;
    bool down = size.height() > most.height();
    bool across = size.width() + (down ? scrollBarExtent : 0) > most.width();
    down = down || (across && size.height() + scrollBarExtent > most.height());
    size += QSize(down ? scrollBarExtent : 0, across ? scrollBarExtent : 0);
    return size.boundedTo(most).expandedTo(QSize(1, 1));
}

}  // namespace velmora
