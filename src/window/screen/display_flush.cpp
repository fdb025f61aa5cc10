// SPDX-License-Identifier: MIT
#include "window/screen/display_flush.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

#include <QGuiApplication>

namespace velmora {

namespace {

// Qt 6.4 has no public accessor for the Wayland display; the platform
// native interface hands it out.
wl_display* waylandDisplay() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return nullptr;
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr) {
        return nullptr;
    }
    return static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
}

}  // namespace

DisplayConnection::DisplayConnection() : wayland_(waylandDisplay()) {}

void DisplayConnection::flush() const {
    if (wayland_ != nullptr) {
        wl_display_flush(wayland_);
    }
}

}  // namespace velmora
