// SPDX-License-Identifier: MIT
// When no platform opens, the one line the program prints names what the
// user has to mend: the plugin with Qt's reason, the Wayland socket, or the
// display that does not answer.

#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "app/platform_failure.h"

using velmora::describePlatformFailure;
using velmora::DisplayEnvironment;
using velmora::PlatformMessage;

// These types become QTest data columns, which carry their values in QVariant; without the
// declarations QFETCH cannot take them back out.
Q_DECLARE_METATYPE(DisplayEnvironment)
Q_DECLARE_METATYPE(PlatformMessage)
Q_DECLARE_METATYPE(std::vector<PlatformMessage>)

namespace {

// Qt's messages as Qt 6.4 writes them.
const PlatformMessage kBogusNotFound{"qt.qpa.plugin",
                                     R"(Could not find the Qt platform plugin "bogus" in "")"};
const PlatformMessage kXcbUnreachable{"qt.qpa.xcb", "could not connect to display :4093"};
const PlatformMessage kXcbNotLoaded{
    "qt.qpa.plugin",
    R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"};
// The Wayland plugin writes in the default category, with an empty name; the errno text tells a
// missing socket from one that refuses.
const PlatformMessage kWaylandUnreachable{
    "", "Failed to create wl_display (No such file or directory)"};
const PlatformMessage kWaylandRefused{"", "Failed to create wl_display (Connection refused)"};
const PlatformMessage kWaylandNotLoaded{
    "qt.qpa.plugin",
    R"(Could not load the Qt platform plugin "wayland" in "" even though it was found.)"};
const PlatformMessage kXcbCursorMissing{
    "qt.qpa.plugin", "xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin."};
// This and kEglfsGivesUp are the only messages here with the third field set.
const PlatformMessage kNoPluginLeft{
    "",
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.",
    true};
const PlatformMessage kEglfsGivesUp{"", "Could not find DRM device!", true};
// libwayland's own line, which the program files with the Wayland plugin's.
const PlatformMessage kLibwaylandNoRuntimeDir{
    "qt.qpa.wayland.libwayland",
    "error: XDG_RUNTIME_DIR is invalid or not set in the environment."};

}  // namespace

class TestPlatformFailure : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the rows are built, so the temporary directory serves as XDG_RUNTIME_DIR in
    // them; the empty file gives wayland-1 a path that exists there, while nosuch and wayland-0 do
    // not.
    void initTestCase() {
        QVERIFY(runtime_.isValid());
        QFile socket(runtime_.filePath("wayland-1"));
        QVERIFY(socket.open(QIODevice::WriteOnly));  // stands in for a socket nobody listens on
    }

    void namesWhatFailed_data() {
        QTest::addColumn<std::vector<PlatformMessage>>("messages");
        QTest::addColumn<DisplayEnvironment>("environment");
        QTest::addColumn<QString>("expected");
        // Every expected line begins with the program name and this prefix.
        const QString start = QStringLiteral("velmora: cannot open its window: ");
        const QString runtime = runtime_.path();

        // With a display that answers, the plugin is blamed, and Qt's own text follows the colon.
        QTest::newRow("a plugin that is not there, while the display works")
            << std::vector{kBogusNotFound} << DisplayEnvironment{.display = ":0"}
            << start +
                   R"(the Qt platform plugin "bogus" cannot be loaded: Could not find the Qt platform plugin "bogus" in "")";
        // Qt's reason is the xcb-cursor line written before the load failure, not the failure line
        // itself.
        QTest::newRow("a plugin that is there but cannot load, with Qt's reason")
            << std::vector{kXcbCursorMissing, kXcbNotLoaded} << DisplayEnvironment{.display = ":0"}
            << start +
                   R"(the Qt platform plugin "xcb" cannot be loaded: xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin.)";
        // The eglfs line does not name its plugin; the name comes from the platforms in the
        // environment.
        QTest::newRow("a plugin that gives up, with Qt's last word")
            << std::vector{kEglfsGivesUp} << DisplayEnvironment{.platforms = "eglfs"}
            << start + R"(the Qt platform plugin "eglfs" gave up: Could not find DRM device!)";
        // The platforms list is split at ';' and the ':hideCursor' option is dropped from the
        // name; each plugin gets its own clause, joined by '; ' in the order tried.
        QTest::newRow("the second plugin gives up, named with its options")
            << std::vector{kBogusNotFound, kEglfsGivesUp}
            << DisplayEnvironment{.platforms = "bogus;eglfs:hideCursor"}
            << start +
                   R"(the Qt platform plugin "bogus" cannot be loaded: Could not find the Qt platform plugin "bogus" in ""; )"
                   R"(the Qt platform plugin "eglfs" gave up: Could not find DRM device!)";
        // The expected line names only the display; the plugin lines after kXcbUnreachable add no
        // clause of their own.
        QTest::newRow("an X display that does not answer")
            << std::vector{kXcbUnreachable, kXcbNotLoaded, kNoPluginLeft}
            << DisplayEnvironment{.display = ":4093"}
            << start + "the X display (DISPLAY=:4093) does not answer";
        // A display from the command line is named by the -display option instead of the variable.
        QTest::newRow("an X display asked for on the command line")
            << std::vector{kXcbUnreachable, kXcbNotLoaded, kNoPluginLeft}
            << DisplayEnvironment{.display = ":999", .displayFromCommandLine = true}
            << start + "the X display (-display :999) does not answer";
        // %1 stands for the runtime directory, filled in by namesWhatFailed.
        QTest::newRow("a Wayland socket that is missing")
            << std::vector{kWaylandUnreachable, kWaylandNotLoaded, kNoPluginLeft}
            << DisplayEnvironment{.waylandDisplay = "nosuch", .runtimeDir = runtime}
            << start + "there is no Wayland socket %1/nosuch (WAYLAND_DISPLAY=nosuch)";
        // With WAYLAND_DISPLAY unset, the socket looked for is wayland-0.
        QTest::newRow("no WAYLAND_DISPLAY, and no wayland-0 either")
            << std::vector{kWaylandUnreachable, kWaylandNotLoaded}
            << DisplayEnvironment{.runtimeDir = runtime}
            << start + "there is no Wayland socket %1/wayland-0 (WAYLAND_DISPLAY is not set)";
        // With no runtime directory there is no socket path to name, and the line says why
        // instead.
        QTest::newRow("no XDG_RUNTIME_DIR to look for the socket in")
            << std::vector{kLibwaylandNoRuntimeDir, kWaylandUnreachable, kWaylandNotLoaded,
                           kNoPluginLeft}
            << DisplayEnvironment{}
            << start +
                   "there is no Wayland socket to connect to, as XDG_RUNTIME_DIR is not set "
                   "(WAYLAND_DISPLAY is not set)";
        // A socket that refuses is a display that does not answer, and Qt's text is kept.
        QTest::newRow("a Wayland socket nobody listens on")
            << std::vector{kWaylandRefused, kWaylandNotLoaded}
            << DisplayEnvironment{.waylandDisplay = "wayland-1", .runtimeDir = runtime}
            << start +
                   "the Wayland display (WAYLAND_DISPLAY=wayland-1) does not answer: "
                   "Failed to create wl_display (Connection refused)";
        // Both platforms failed, so both are named, in the order Qt tried them; the unset DISPLAY
        // is the X reason.
        QTest::newRow("Wayland tried first, then X, each for its own reason")
            << std::vector{kWaylandUnreachable, kWaylandNotLoaded, kXcbUnreachable, kXcbNotLoaded,
                           kNoPluginLeft}
            << DisplayEnvironment{.waylandDisplay = "nosuch", .runtimeDir = runtime}
            << start +
                   "there is no Wayland socket %1/nosuch (WAYLAND_DISPLAY=nosuch); "
                   "there is no X display (DISPLAY is not set)";
    }
    void namesWhatFailed() {
        QFETCH(std::vector<PlatformMessage>, messages);
        QFETCH(DisplayEnvironment, environment);
        QFETCH(QString, expected);
        const QString line = describePlatformFailure(messages, environment);
        // Only rows holding a %1 get the path; QString::arg on the others would warn of a missing
        // placeholder.
        QCOMPARE(line, expected.contains(u'%') ? expected.arg(runtime_.path()) : expected);
        // Whatever the failure, the program prints one line.
        QVERIFY(!line.contains(u'\n'));
    }

    // Qt takes its own options with one dash or two, the last one winning.
    void theCommandLineNamesTheDisplayAndThePlatform_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("fromCommandLine");
        QTest::addColumn<QString>("platforms");
        QTest::newRow("neither") << QStringList{"velmora"} << ":0" << false << "";
        QTest::newRow("-display") << QStringList{"velmora", "-display", ":999"} << ":999" << true
                                  << "";
        // The later of two --display options wins.
        QTest::newRow("--display, twice")
            << QStringList{"velmora", "--display", ":7", "--display", ":8"} << ":8" << true << "";
        // -platform fills platforms and leaves the display alone.
        QTest::newRow("-platform")
            << QStringList{"velmora", "-platform", "eglfs"} << ":0" << false << "eglfs";
        // A -display with no value is ignored: DISPLAY from the environment stands and nothing
        // counts as from the command line.
        QTest::newRow("-display with nothing after it")
            << QStringList{"velmora", "-display"} << ":0" << false << "";
    }
    void theCommandLineNamesTheDisplayAndThePlatform() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(bool, fromCommandLine);
        QFETCH(QString, platforms);
        // The variables are set again for each row, so the machine's own DISPLAY or
        // QT_QPA_PLATFORM cannot change what is expected.
        qputenv("DISPLAY", ":0");
        qunsetenv("QT_QPA_PLATFORM");
        const DisplayEnvironment environment = velmora::displayEnvironment(arguments);
        QCOMPARE(environment.display, display);
        QCOMPARE(environment.displayFromCommandLine, fromCommandLine);
        QCOMPARE(environment.platforms, platforms);
    }

    // isPlatformMessage tells a platform plugin's or libwayland's line from any other; the last
    // row shows that an empty category alone does not make a line one of them.
    void platformMessagesAreKeptFromTheUser_data() {
        QTest::addColumn<PlatformMessage>("message");
        QTest::addColumn<bool>("platform");
        QTest::newRow("a plugin's") << kXcbNotLoaded << true;
        QTest::newRow("the X plugin's") << kXcbUnreachable << true;
        // With no category, Wayland's line is known by its text.
        QTest::newRow("Wayland's, in the default category") << kWaylandUnreachable << true;
        QTest::newRow("libwayland's own") << kLibwaylandNoRuntimeDir << true;
        QTest::newRow("any other") << PlatformMessage{"",
                                                      "QWidget::setTabOrder: 'first' and 'second' "
                                                      "must be in the same window"}
                                   << false;
    }
    void platformMessagesAreKeptFromTheUser() {
        QFETCH(PlatformMessage, message);
        QFETCH(bool, platform);
        QCOMPARE(velmora::isPlatformMessage(message), platform);
    }

private:
    // Made with the test object and removed with it, so the socket file never outlives the run.
    QTemporaryDir runtime_;
};

// QTEST_GUILESS_MAIN makes only a QCoreApplication, so the test opens no platform and needs no
// display.
QTEST_GUILESS_MAIN(TestPlatformFailure)
#include "tst_platform_failure.moc"
