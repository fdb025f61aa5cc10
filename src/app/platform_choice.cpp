// SPDX-License-Identifier: MIT
#include "app/platform_choice.h"

#include <QStringList>

namespace velmora {

// Unset variables come back as empty strings, which preferredPlatform treats as absent.
SessionEnvironment sessionEnvironment() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
            qEnvironmentVariable("XDG_CURRENT_DESKTOP"), qEnvironmentVariable("DISPLAY")};
}

QString preferredPlatform(const SessionEnvironment& session) {
    // Desktops such as "ubuntu:GNOME" count, since each ':'-separated name is matched without
    // regard to case.
    const bool gnome =
        session.currentDesktop.split(u':').contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
    // Without DISPLAY there is no XWayland to reach, so xcb is not put first.
    if (!session.platform.isEmpty() || session.sessionType != QStringLiteral("wayland") || !gnome ||
        session.display.isEmpty()) {
        return {};
    }
    // Wayland stays behind it, should XWayland not answer.
    return QStringLiteral("xcb;wayland");
}

}  // namespace velmora
