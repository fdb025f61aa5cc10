// SPDX-License-Identifier: MIT
#include "window/form/desktop_work_area.h"

#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace velmora {

// A GNOME area wins when one lies inside the monitor, the first such one in published order;
// otherwise each strut that touches the monitor trims the matching edge, and max/min keep the
// deepest cut when strips overlap.
QRect workAreaOf(QRect monitor, const PublishedWorkAreas& published) {
    for (const QRect& area : published.perMonitor) {
        if (monitor.contains(area)) {
            return area;
        }
    }
    QRect area = monitor;
    for (const Strut& strut : published.struts) {
        if (!strut.strip.intersects(monitor)) {
            continue;
        }
        switch (strut.edge) {
            case Strut::Edge::Left:
                // A left strip {0, 0, 48, 1080} has right() 47, so the area starts at x 48.
                area.setLeft(std::max(area.left(), strut.strip.right() + 1));
                break;
            case Strut::Edge::Right:
                area.setRight(std::min(area.right(), strut.strip.left() - 1));
                break;
            case Strut::Edge::Top:
                area.setTop(std::max(area.top(), strut.strip.bottom() + 1));
                break;
            case Strut::Edge::Bottom:
                area.setBottom(std::min(area.bottom(), strut.strip.top() - 1));
                break;
        }
    }
    return area;
}

// Needs all twelve values; a shorter or empty property gives no struts.
std::vector<Strut> strutsOf(std::span<const long> partial, QSize rootSize) {
    std::vector<Strut> struts;
    if (partial.size() < 12) {
        return struts;
    }
    // left, right, top, bottom; then each edge's first and last pixel along it
    const auto add = [&](Strut::Edge edge, long width, long first, long last) {
        // A zero or negative width, or a reversed range, means that edge reserves nothing.
        if (width <= 0 || last < first) {
            return;
        }
        // A right strut of width 40 on a root 3840 wide, spanning 0 to 1079, gives {3800, 0, 40,
        // 1080}.
        const int w = int(width), from = int(first), span = int(last - first + 1);
        const QRect strips[] = {
            {0, from, w, span},
            {rootSize.width() - w, from, w, span},
            {from, 0, span, w},
            {from, rootSize.height() - w, span, w},
        };
        // The strips are listed in the order of Edge's enumerators, so the edge's value picks its
        // own strip.
        struts.push_back({edge, strips[int(edge)]});
    };
    add(Strut::Edge::Left, partial[0], partial[4], partial[5]);
    add(Strut::Edge::Right, partial[1], partial[6], partial[7]);
    add(Strut::Edge::Top, partial[2], partial[8], partial[9]);
    add(Strut::Edge::Bottom, partial[3], partial[10], partial[11]);
    return struts;
}

namespace {

// xcb replies are allocated with malloc and belong to the caller, so they go back through free.
struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeDeleter>;

// With only_if_exists set, no atom is created, so a property the desktop never named reads as
// NONE, as does a failed request.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property's 32-bit values: CARDINAL, WINDOW and the like.
std::vector<long> valuesOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom) {
    if (atom == XCB_ATOM_NONE) {
        return {};
    }
    // Asks for up to 4096 values of any type from the start of the property.
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr));
    // Only 32-bit properties are read; a failed request or another format yields no values.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, four to each value.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<long>(values, values + count);
}

PublishedWorkAreas readPublished(xcb_connection_t* connection, xcb_window_t root, QSize rootSize) {
    PublishedWorkAreas published;
    const std::vector<long> gnome =
        valuesOf(connection, root, atomNamed(connection, "_GTK_WORKAREAS_D0"));
    // Values come in fours (x, y, width, height); a trailing incomplete group is dropped.
    for (std::size_t i = 0; i + 3 < gnome.size(); i += 4) {
        published.perMonitor.emplace_back(int(gnome[i]), int(gnome[i + 1]), int(gnome[i + 2]),
                                          int(gnome[i + 3]));
    }
    const xcb_atom_t strutPartial = atomNamed(connection, "_NET_WM_STRUT_PARTIAL");
    // Every listed client is asked for its partial strut; clients without one add nothing.
    for (const long client :
         valuesOf(connection, root, atomNamed(connection, "_NET_CLIENT_LIST"))) {
        const std::vector<long> partial = valuesOf(connection, xcb_window_t(client), strutPartial);
        for (const Strut& strut : strutsOf(partial, rootSize)) {
            published.struts.push_back(strut);
        }
    }
    return published;
}

}  // namespace

std::optional<QRect> publishedWorkArea(const QScreen& screen) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // Other platforms, a single screen, or a screen whose available geometry Qt already trims all
    // return nothing.
    if (connection == nullptr || QGuiApplication::screens().size() < 2 ||
        screen.availableGeometry() != screen.geometry()) {
        return std::nullopt;
    }
    // Only the setup's first root screen is read.
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const PublishedWorkAreas published =
        readPublished(connection, root->root, QSize(root->width_in_pixels, root->height_in_pixels));
    // The native geometry is in device pixels, as the published values are; the result goes back
    // to logical pixels only at the end.
    const QRect monitor = screen.handle()->geometry();
    const QRect area = workAreaOf(monitor, published);
    // An untouched monitor adds nothing to what Qt tells, and an empty area means struts covered
    // it all.
    if (area == monitor || area.isEmpty()) {
        return std::nullopt;
    }
    return QHighDpi::fromNativePixels(area, &screen);
}

}  // namespace velmora
