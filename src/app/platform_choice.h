// SPDX-License-Identifier: MIT
#pragma once

// Which of Qt's platforms velmora opens its window on when the user names
// none.

#include <QString>

namespace velmora {

// What the desktop session says of itself.
struct SessionEnvironment {
    QString platform;        // QT_QPA_PLATFORM, the user's own choice
    QString sessionType;     // XDG_SESSION_TYPE
    QString currentDesktop;  // XDG_CURRENT_DESKTOP, desktops separated by ':'
    QString display;         // DISPLAY, the X server of the session
};

SessionEnvironment sessionEnvironment();

// The platforms to try in turn, as QT_QPA_PLATFORM lists them, or empty to
// leave the choice to Qt. On GNOME's Wayland session that is X11 through
// XWayland first: GNOME then draws the window's title bar as it draws every
// other window's, where Qt 6.4 on Wayland draws a plain one of its own.
QString preferredPlatform(const SessionEnvironment& session);

}  // namespace velmora
