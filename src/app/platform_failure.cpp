// SPDX-License-Identifier: MIT
#include "app/platform_failure.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "text/locale_charset.h"

namespace velmora {

namespace {

// Each kind of line Qt writes while it tries platform plugins, as describePlatformFailure tells
// them apart.
enum class PlatformEvent {
    PluginNotFound,
    PluginNotLoaded,
    XDisplayUnreachable,
    WaylandUnreachable,
    NoPluginLeft
};

// The category must equal the message's exactly, while the text need only begin with start.
struct KnownMessage {
    std::string_view category;
    std::string_view start;
    PlatformEvent event;
};

// What Qt 6 writes while it tries a platform plugin, and when it has none
// left to try.
constexpr std::array<KnownMessage, 5> kKnownMessages{{
    {"qt.qpa.plugin", "Could not find the Qt platform plugin", PlatformEvent::PluginNotFound},
    {"qt.qpa.plugin", "Could not load the Qt platform plugin", PlatformEvent::PluginNotLoaded},
    {"qt.qpa.xcb", "could not connect to display", PlatformEvent::XDisplayUnreachable},
    {"", "Failed to create wl_display", PlatformEvent::WaylandUnreachable},
    {"", "This application failed to start because no Qt platform plugin could be initialized",
     PlatformEvent::NoPluginLeft},
}};

// Returns the first table entry that matches, or nullptr when the message is none of them.
const KnownMessage* knownMessage(const PlatformMessage& message) {
    for (const KnownMessage& known : kKnownMessages) {
        if (message.category == QLatin1StringView(known.category.data(), known.category.size()) &&
            message.text.startsWith(QLatin1StringView(known.start.data(), known.start.size()))) {
            return &known;
        }
    }
    return nullptr;
}

// The plugin named in Qt's message `text`, with Qt's `reason` for it.
QString pluginFailure(const QString& text, const QString& reason) {
    // Built once, and takes the first double-quoted text in the message; for a message with "xcb"
    // as its first quoted word, %1 becomes xcb, and with no quotes it is empty.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    return QStringLiteral("the Qt platform plugin \"%1\" cannot be loaded: %2")
        .arg(quoted.match(text).captured(1), reason.simplified());
}

// Qt's Wayland client connects to WAYLAND_DISPLAY, or wayland-0, in
// XDG_RUNTIME_DIR unless the name is a path of its own.
QString waylandReason(const DisplayEnvironment& environment, const QString& qtReason) {
    // The socket name falls back to wayland-0 when WAYLAND_DISPLAY is empty.
    const QString name = environment.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0")
                                                              : environment.waylandDisplay;
    // An absolute name is used as it stands; otherwise wayland-0 with XDG_RUNTIME_DIR set becomes
    // that directory followed by /wayland-0.
    const QString socket = name.startsWith(u'/') ? name : environment.runtimeDir + u'/' + name;
    const QString variable =
        environment.waylandDisplay.isEmpty()
            ? QStringLiteral("WAYLAND_DISPLAY is not set")
            : QStringLiteral("WAYLAND_DISPLAY=%1").arg(environment.waylandDisplay);
    // A relative name with no runtime directory has no path to check, so this reason is given
    // without touching the file system.
    if (environment.runtimeDir.isEmpty() && !name.startsWith(u'/')) {
        return QStringLiteral(
                   "there is no Wayland socket to connect to, as XDG_RUNTIME_DIR is not "
                   "set (%1)")
            .arg(variable);
    }
    // The socket's name as the bytes libwayland connects to.
    std::error_code unreadable;
    // The error_code overload returns false rather than throwing when the path cannot be examined,
    // so that case also reads as "no socket".
    if (!std::filesystem::exists(toLocaleCharset(socket).toStdString(), unreadable)) {
        return QStringLiteral("there is no Wayland socket %1 (%2)").arg(socket, variable);
    }
    // The socket exists, so the failure lies in the connection itself, and Qt's own reason
    // follows.
    return QStringLiteral("the Wayland display (%1) does not answer: %2")
        .arg(variable, qtReason.simplified());
}

QString xDisplayReason(const DisplayEnvironment& environment) {
    if (environment.display.isEmpty()) {
        return QStringLiteral("there is no X display (DISPLAY is not set)");
    }
    // The text names where the display came from, so "-display :1" or "DISPLAY=:1".
    return QStringLiteral("the X display (%1) does not answer")
        .arg(environment.displayFromCommandLine
                 ? QStringLiteral("-display %1").arg(environment.display)
                 : QStringLiteral("DISPLAY=%1").arg(environment.display));
}

}  // namespace

// Covers the Wayland and no-plugin lines too, whose category in the table is empty.
bool isPlatformMessage(const PlatformMessage& message) {
    return message.category.startsWith(QLatin1StringView("qt.qpa")) ||
           knownMessage(message) != nullptr;
}

// The environment is read first, and any -display or -platform argument then overrides it.
DisplayEnvironment displayEnvironment(const QStringList& arguments) {
    DisplayEnvironment environment{
        environmentValue("DISPLAY"), false, environmentValue("WAYLAND_DISPLAY"),
        environmentValue("XDG_RUNTIME_DIR"), environmentValue("QT_QPA_PLATFORM")};
    // Qt reads its own options with one dash or two, and the last one wins.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString option =
            arguments[i].startsWith(QLatin1StringView("--")) ? arguments[i].mid(1) : arguments[i];
        if (option == QLatin1StringView("-display")) {
            environment.display = arguments[i + 1];
            environment.displayFromCommandLine = true;
        } else if (option == QLatin1StringView("-platform")) {
            environment.platforms = arguments[i + 1];
        }
    }
    return environment;
}

// A named platform is enough even with neither display variable set.
bool hasDisplayToOpenOn(const DisplayEnvironment& environment) {
    return !environment.display.isEmpty() || !environment.waylandDisplay.isEmpty() ||
           !environment.platforms.isEmpty();
}

// Walks the messages in order, holding a connection failure or other qt.qpa line until Qt reports
// a plugin not loaded, then turning it into one reason for that plugin. For example, xcb's "could
// not connect to display" followed by "Could not load the Qt platform plugin" becomes "the X
// display (DISPLAY=:0) does not answer".
QString describePlatformFailure(const std::vector<PlatformMessage>& messages,
                                const DisplayEnvironment& environment) {
    QStringList reasons;
    // What went wrong inside the plugin Qt is trying, until Qt gives it up.
    const PlatformMessage* connectionFailure = nullptr;
    const PlatformMessage* otherReason = nullptr;
    for (const PlatformMessage& message : messages) {
        const KnownMessage* known = knownMessage(message);
        if (known == nullptr) {
            // Only the latest such line is kept, as the reason for a plugin that failed without a
            // connection failure.
            if (message.category.startsWith(QLatin1StringView("qt.qpa"))) otherReason = &message;
            continue;
        }
        switch (known->event) {
            case PlatformEvent::XDisplayUnreachable:
            case PlatformEvent::WaylandUnreachable:
                connectionFailure = &message;
                break;
            case PlatformEvent::PluginNotFound:
                // Qt's text serves both as the source of the plugin's name and as the reason.
                reasons.append(pluginFailure(message.text, message.text));
                break;
            case PlatformEvent::PluginNotLoaded:
                if (connectionFailure != nullptr &&
                    knownMessage(*connectionFailure)->event == PlatformEvent::WaylandUnreachable) {
                    reasons.append(waylandReason(environment, connectionFailure->text));
                } else if (connectionFailure != nullptr) {
                    reasons.append(xDisplayReason(environment));
                } else {
                    reasons.append(pluginFailure(
                        message.text, otherReason != nullptr ? otherReason->text : message.text));
                }
                // Cleared so the next plugin's attempt starts with nothing left over from this
                // one.
                connectionFailure = nullptr;
                otherReason = nullptr;
                break;
            case PlatformEvent::NoPluginLeft:
                // Each plugin already has its reason by this point, so Qt's closing line adds
                // none.
                break;
        }
    }
    // A plugin that gave up on its own, with Qt's last word for why.
    if (!messages.empty() && messages.back().fatal && knownMessage(messages.back()) == nullptr) {
        // The plugin is guessed by position: with platforms "xcb;wayland" and one reason already
        // recorded, value(1) gives "wayland", and section drops any ":options" after the name;
        // past the end it is empty and the generic wording is used.
        const QString plugin =
            environment.platforms.split(u';').value(reasons.size()).section(u':', 0, 0);
        reasons.append(plugin.isEmpty()
                           ? QStringLiteral("Qt's platform plugin gave up: %1")
                                 .arg(messages.back().text.simplified())
                           : QStringLiteral("the Qt platform plugin \"%1\" gave up: %2")
                                 .arg(plugin, messages.back().text.simplified()));
    }
    // With no line recognised at all, a general reason still makes the message complete.
    if (reasons.isEmpty()) {
        reasons.append(QStringLiteral("no Qt platform plugin could be started"));
    }
    return QStringLiteral("velmora: cannot open its window: ") + reasons.join(QStringLiteral("; "));
}

QString describeMissingScreen(const QString& platform) {
    return QStringLiteral(
               "velmora: cannot open its window: the Qt platform plugin \"%1\" found no screen "
               "to show it on")
        .arg(platform);
}

// The reported depth and kLeastScreenDepth fill the text, so the user sees the required depth next
// to the actual one.
QString describeShallowScreen(const QString& platform, int depth) {
    return QStringLiteral(
               "velmora: cannot open its window: the screen of the Qt platform plugin \"%1\" has "
               "%2 bits a pixel, and Qt paints windows only on screens of %3 bits or more")
        .arg(platform)
        .arg(depth)
        .arg(kLeastScreenDepth);
}

}  // namespace velmora
