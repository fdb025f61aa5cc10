// SPDX-License-Identifier: MIT
#pragma once

// Why Qt could not open a window, in one line a user can act on, from the
// messages Qt's platform plugins wrote while they were tried.

#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

struct PlatformMessage {
    QString category;  // the logging category, empty for Qt's default one
    QString text;
    bool fatal = false;  // Qt's last word: it gives up after this one
};

// Where the display servers are looked for, and the platforms Qt tries;
// from the command line and the environment in the program, given by hand
// in tests.
struct DisplayEnvironment {
    QString display{};                    // the X display: -display, else DISPLAY
    bool displayFromCommandLine = false;  // named by -display
    QString waylandDisplay{};             // WAYLAND_DISPLAY
    QString runtimeDir{};                 // XDG_RUNTIME_DIR
    QString platforms{};  // -platform, else QT_QPA_PLATFORM: the plugins in the order tried
};

DisplayEnvironment displayEnvironment(const QStringList& arguments);

// Whether there is a display to try, or a platform named by hand, which is
// left to Qt. Where there is none, Qt would abort with a screenful of
// advice; the program says so in one line instead.
bool hasDisplayToOpenOn(const DisplayEnvironment& environment);

// A message of Qt's platform plugins, which the user sees only through
// describePlatformFailure.
bool isPlatformMessage(const PlatformMessage& message);

// "velmora: cannot open its window: " and, for each platform Qt tried, why
// it failed: a plugin that could not be loaded, or that gave up, with Qt's
// own reason, a Wayland socket that is not there, or a display that does
// not answer.
QString describePlatformFailure(const std::vector<PlatformMessage>& messages,
                                const DisplayEnvironment& environment);

// The same start for a platform that opened with no screen to show the
// window on.
QString describeMissingScreen(const QString& platform);

// Qt paints a window into an image of the screen's own pixel format, which
// it has only for screens of 15 bits a pixel or more: on an 8-bit screen
// (X's PseudoColor) every paint fails and the window stays black.
inline constexpr int kLeastScreenDepth = 15;

// The same start for a platform whose screen has `depth` bits a pixel,
// fewer than kLeastScreenDepth.
QString describeShallowScreen(const QString& platform, int depth);

}  // namespace velmora
