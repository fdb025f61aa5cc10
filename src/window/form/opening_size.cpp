// SPDX-License-Identifier: MIT
#include "window/form/opening_size.h"

#include <QMargins>

#include "window/form/form_scroller.h"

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

QSize largestClientSize(const ScreenRoom& room) {
    QRect area = room.available;
    if (area == room.screen) {
        area.setHeight(area.height() - kPanelRoom);
    }
    return area.marginsRemoved(kFrameRoom).size();
}

QSize openingSize(QSize form, const ScreenRoom& room, int scrollBarExtent) {
    const QSize most = largestClientSize(room);

    // Room for the bars the form then needs, so neither takes from the view.
    const NeededBars bars = barsNeeded(form, most, scrollBarExtent);
    const QSize size =
        form + QSize(bars.down ? scrollBarExtent : 0, bars.across ? scrollBarExtent : 0);
    return size.boundedTo(most).expandedTo(QSize(1, 1));
}

}  // namespace velmora
