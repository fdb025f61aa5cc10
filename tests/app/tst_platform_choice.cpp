// SPDX-License-Identifier: MIT
// The platform the window opens on: X11 through XWayland on GNOME's Wayland
// session, where GNOME then draws its title bar; elsewhere Qt's own choice,
// and always the user's where the user names one.

#include <QTest>

#include "app/platform_choice.h"

using velmora::preferredPlatform;
using velmora::SessionEnvironment;

// Each row gives the user's platform choice, the session type, the desktop list and the X display,
// then the string preferredPlatform should return; an empty result leaves the platform to Qt.
class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void platformForTheSession_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("chosen");
        // Qt tries the platforms of a semicolon list in order: X11 through XWayland first, Wayland
        // if that fails.
        const QString xwaylandFirst = QStringLiteral("xcb;wayland");
        QTest::newRow("GNOME on Wayland") << ""
                                          << "wayland"
                                          << "GNOME"
                                          << ":0" << xwaylandFirst;
        // The desktop is a colon-separated list; GNOME anywhere in it counts, as here and in GNOME
        // Classic.
        QTest::newRow("Ubuntu's GNOME") << ""
                                        << "wayland"
                                        << "ubuntu:GNOME"
                                        << ":1" << xwaylandFirst;
        QTest::newRow("GNOME Classic") << ""
                                       << "wayland"
                                       << "GNOME-Classic:GNOME"
                                       << ":0" << xwaylandFirst;
        // No display means no XWayland to reach, so nothing is preferred.
        QTest::newRow("GNOME without XWayland") << ""
                                                << "wayland"
                                                << "GNOME"
                                                << ""
                                                << "";
        // A platform the user names gives an empty result, leaving the user's setting in place.
        QTest::newRow("the user's own choice") << "wayland"
                                               << "wayland"
                                               << "GNOME"
                                               << ":0"
                                               << "";
        // An X11 session needs nothing chosen.
        QTest::newRow("GNOME on X11") << ""
                                      << "x11"
                                      << "GNOME"
                                      << ":0"
                                      << "";
        // Only GNOME is steered to X11; other Wayland desktops keep Qt's choice.
        QTest::newRow("KDE on Wayland, which draws its own title bar") << ""
                                                                       << "wayland"
                                                                       << "KDE"
                                                                       << ":0"
                                                                       << "";
        // With no session type, nothing is chosen even though a display is set.
        QTest::newRow("no session named") << ""
                                          << ""
                                          << ""
                                          << ":0"
                                          << "";
        // An entry must equal GNOME: a name that only begins with it does not count.
        QTest::newRow("a desktop only named like GNOME") << ""
                                                         << "wayland"
                                                         << "GNOMEish"
                                                         << ":0"
                                                         << "";
    }
    // The fields are filled in SessionEnvironment's declared order: platform, session type,
    // desktop, display.
    void platformForTheSession() {
        QFETCH(QString, platform);
        QFETCH(QString, sessionType);
        QFETCH(QString, desktop);
        QFETCH(QString, display);
        QFETCH(QString, chosen);
        QCOMPARE(preferredPlatform(SessionEnvironment{platform, sessionType, desktop, display}),
                 chosen);
    }
};

// QTEST_MAIN builds the application object and runs every private slot, each data function feeding
// its test row by row.
QTEST_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
