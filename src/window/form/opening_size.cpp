// SPDX-License-Identifier: MIT
#include "window/form/opening_size.h"

#include "window/form/form_scroller.h"

namespace velmora {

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
