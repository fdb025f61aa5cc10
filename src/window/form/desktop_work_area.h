// SPDX-License-Identifier: MIT
#pragma once

// The work area of each monitor as an X11 desktop publishes it. With more
// than one monitor Qt gives each monitor whole as its available geometry,
// since _NET_WORKAREA is one rectangle for all of them; GNOME publishes
// each monitor's own (_GTK_WORKAREAS_D0), and KDE's and other panels
// reserve their strips with struts (_NET_WM_STRUT_PARTIAL), which this
// takes out of the monitors they lie on.

#include <QRect>
#include <optional>
#include <span>
#include <vector>

class QScreen;

namespace velmora {

// A strip a panel reserves along one edge of the X screen.
struct Strut {
    enum class Edge { Left, Right, Top, Bottom };
    Edge edge;
    QRect strip;  // in the X screen's device pixels
};

// What the desktop publishes, in the X screen's device pixels.
struct PublishedWorkAreas {
    std::vector<QRect> perMonitor;  // GNOME's, one for each monitor
    std::vector<Strut> struts;
};

// `monitor`'s work area from what the desktop publishes: the published
// area that lies within it, else the monitor less every strip on it.
QRect workAreaOf(QRect monitor, const PublishedWorkAreas& published);

// The strut a window reserves with _NET_WM_STRUT_PARTIAL's twelve values,
// on an X screen of `rootSize`; an edge it reserves nothing along gives no
// strut.
std::vector<Strut> strutsOf(std::span<const long> partial, QSize rootSize);

// `screen`'s work area in its logical pixels, where the X11 desktop
// publishes one Qt does not tell; nothing elsewhere, and with one monitor,
// whose work area Qt already tells.
std::optional<QRect> publishedWorkArea(const QScreen& screen);

}  // namespace velmora
