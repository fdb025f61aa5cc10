// SPDX-License-Identifier: MIT
#pragma once

// Why Qt could not open a window, in one line a user can act on, from the
// messages Qt's platform plugins wrote while they were tried.

#include <QString>
#include <vector>

namespace velmora {

struct PlatformMessage {
    QString category;  // the logging category, empty for Qt's default one
    QString text;
};

// Where the display servers are looked for; from the environment in the
// program, given by hand in tests.
struct DisplayEnvironment {
    QString display;         // DISPLAY
    QString waylandDisplay;  // WAYLAND_DISPLAY
    QString runtimeDir;      // XDG_RUNTIME_DIR
};

DisplayEnvironment displayEnvironment();

// A message of Qt's platform plugins, which the user sees only through
// describePlatformFailure.
bool isPlatformMessage(const PlatformMessage& message);

// "velmora: cannot open its window: " and, for each platform Qt tried, why
// it failed: a plugin that could not be loaded with Qt's own reason, a
// Wayland socket that is not there, or a display that does not answer.
QString describePlatformFailure(const std::vector<PlatformMessage>& messages,
                                const DisplayEnvironment& environment);

}  // namespace velmora
