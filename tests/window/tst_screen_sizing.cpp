// SPDX-License-Identifier: MIT
// The window follows its screen: it opens at the opening rule's size for the
// screen it appears on, takes the rule's size for another screen when it
// moves there or its screen scales anew, and keeps a size the user chose by
// hand wherever that still fits. Three screens of 100, 200 and 125 %, side
// by side (screens/three-monitors.json), scaled from their dots per inch as
// Qt scales X11 screens: every Qt from 6.4 on gives a window there its
// screen's ratio, which the offscreen platform's own "dpr" no longer does
// from Qt 6.6. Places and sizes the window system reports are in device
// pixels.

#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QtMath>

#include "app/click_handlers.h"
#include "window/form/form_scroller.h"
#include "window/form/main_window.h"
#include "window/form/opening_size.h"
#include "window/form/screen_sizing.h"
#include "window_test_support.h"

using velmora::MainWindow;
using velmora::ScreenSizing;

namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    qFatal("no screen %s: run with the offscreen configuration of three", qPrintable(name));
}

// What the opening rule gives the window on `screen`.
QSize ruleOn(const MainWindow& window, const QScreen& screen) {
    const velmora::FormScroller& view = window.scroller();
    return velmora::openingSize(view.formSize(), {screen.geometry(), screen.availableGeometry()},
                                view.barExtent());
}

// Moves the window onto `screen`, as a drag there would, and lets every
// change that follows from it be done.
void moveOnto(QWidget& window, const QScreen& screen) {
    window.move(screen.geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(window.screen(), &screen);
    QTest::qWait(100);
}

// A window sized the program's way, opened with the pointer on `pointerOn`
// and placed there, as window managers place a new window.
struct OpenWindow {
    explicit OpenWindow(const QString& pointerOn) {
        const QRect screen = screenNamed(pointerOn)->geometry();
        QCursor::setPos(screen.center());
        new ScreenSizing(window, window.scroller());
        window.move(screen.topLeft() + QPoint(20, 20));
        window.show();
    }
    MainWindow window{velmora::testing::framePictures(), velmora::programClickHandlers()};
};

}  // namespace

class TestScreenSizing : public QObject {
    Q_OBJECT

private slots:
    // The screens are fixed in screens/three-monitors.json; the rows below
    // rely on what the opening rule gives the form on each, checked here
    // against the layout table's form, so a form grown or shrunk past them
    // fails by name rather than leaving the rows to test less.
    void theScreensStandToTheFormAsTheRowsSay() {
        MainWindow window(velmora::testing::framePictures(), velmora::programClickHandlers());
        const QSize form = window.scroller().formSize();
        const QSize laptop = ruleOn(window, *screenNamed("laptop"));
        QVERIFY2(laptop.height() < form.height(), "the laptop screen must be too low for the form");
        QCOMPARE(ruleOn(window, *screenNamed("monitor")), form);
        QVERIFY2(ruleOn(window, *screenNamed("small")).height() < laptop.height(),
                 "the small screen must be lower than the laptop's");
    }

    void opensForTheScreenUnderThePointer_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("100 %, too low for the form") << "laptop" << 1.0;
        QTest::newRow("200 %, room for the whole form") << "monitor" << 2.0;
        QTest::newRow("125 %, lower still") << "small" << 1.25;
    }
    void opensForTheScreenUnderThePointer() {
        QFETCH(QString, screen);
        QFETCH(qreal, scale);
        OpenWindow open(screen);
        QVERIFY(QTest::qWaitForWindowExposed(&open.window));
        QCOMPARE(open.window.screen(), screenNamed(screen));
        // The window's own ratio, which every size the sizing remembers is
        // reckoned in, is its screen's.
        QCOMPARE(open.window.devicePixelRatioF(), scale);
        QCOMPARE(open.window.size(), ruleOn(open.window, *screenNamed(screen)));
    }

    void takesTheRulesSizeOnEachScreenItMovesTo_data() {
        QTest::addColumn<QStringList>("journey");
        QTest::newRow("100 % to 200 % and back") << QStringList{"laptop", "monitor", "laptop"};
        QTest::newRow("200 % to 100 %") << QStringList{"monitor", "laptop"};
        QTest::newRow("125, 100, 200 and 125 % again")
            << QStringList{"small", "laptop", "monitor", "small"};
    }
    void takesTheRulesSizeOnEachScreenItMovesTo() {
        QFETCH(QStringList, journey);
        OpenWindow open(journey.first());
        QVERIFY(QTest::qWaitForWindowExposed(&open.window));
        const QSize atStart = open.window.size();
        for (const QString& name : journey.mid(1)) {
            moveOnto(open.window, *screenNamed(name));
            QCOMPARE(open.window.size(), ruleOn(open.window, *screenNamed(name)));
        }
        if (journey.first() == journey.last()) QCOMPARE(open.window.size(), atStart);
    }

    // The screen re-scaled while the window is on it (Xft.dpi changed
    // through XSETTINGS), which leaves it fewer logical pixels, and back.
    void takesTheRulesSizeWhenItsScreenChangesSize() {
        OpenWindow open("monitor");
        QVERIFY(QTest::qWaitForWindowExposed(&open.window));
        QScreen* monitor = screenNamed("monitor");
        const QRect whole = monitor->handle()->geometry();
        const QSize before = open.window.size();
        const QRect smaller(whole.topLeft(), whole.size() * 2 / 3);
        QWindowSystemInterface::handleScreenGeometryChange(monitor, smaller, smaller);
        QWindowSystemInterface::flushWindowSystemEvents();
        QTest::qWait(100);
        QCOMPARE(open.window.size(), ruleOn(open.window, *monitor));
        QVERIFY(open.window.size() != before);
        QWindowSystemInterface::handleScreenGeometryChange(monitor, whole, whole);
        QWindowSystemInterface::flushWindowSystemEvents();
        QTest::qWait(100);
        QCOMPARE(open.window.size(), before);
    }

    // A move across screens can bring back, late, the device pixels the
    // window had on the screen it left: on a screen of another scale they
    // come to a size half a pixel off one the window was given, rounded
    // either way, and window managers and Qt may round its device pixels a
    // pixel apart. Still no size the user chose: the rule's size follows,
    // here and on the next screen.
    void takesNoLateSizeForOneChosenByHand_data() {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("rounding");  // -1 down, 1 up, 0 to the nearest
        QTest::addColumn<int>("pixelsOff");
        QTest::newRow("on 200 %, rounded down") << "monitor" << -1 << 0;
        QTest::newRow("on 200 %, rounded up") << "monitor" << 1 << 0;
        QTest::newRow("on 100 %, a device pixel fewer") << "laptop" << 0 << -1;
        QTest::newRow("on 100 %, a device pixel more") << "laptop" << 0 << 1;
    }
    void takesNoLateSizeForOneChosenByHand() {
        QFETCH(QString, to);
        QFETCH(int, rounding);
        QFETCH(int, pixelsOff);
        OpenWindow open("small");
        QVERIFY(QTest::qWaitForWindowExposed(&open.window));
        const QScreen& small = *screenNamed("small");
        const QScreen& destination = *screenNamed(to);
        const QSizeF late = QSizeF(ruleOn(open.window, small)) * small.devicePixelRatio() /
                            destination.devicePixelRatio();
        const auto round = [rounding](qreal length) {
            return rounding < 0 ? qFloor(length) : rounding > 0 ? qCeil(length) : qRound(length);
        };
        const QSize lateThere =
            QSize(round(late.width()), round(late.height())) + QSize(pixelsOff, pixelsOff);
        moveOnto(open.window, destination);
        QWindow& window = *open.window.windowHandle();
        QWindowSystemInterface::handleGeometryChange(
            &window, QRect(window.handle()->geometry().topLeft(),
                           QHighDpi::toNativePixels(lateThere, &window)));
        QWindowSystemInterface::flushWindowSystemEvents();
        QTest::qWait(100);
        QCOMPARE(open.window.size(), ruleOn(open.window, destination));
        QScreen& next = *screenNamed(to == "laptop" ? "monitor" : "laptop");
        moveOnto(open.window, next);
        QCOMPARE(open.window.size(), ruleOn(open.window, next));
    }

    // A desktop that moves the window onto a monitor too small for it fits
    // it there in the same step, and Qt on X11 tells of that size before the
    // new screen. The size is the desktop's, not the user's: back on a screen
    // that holds it, the window has the rule's size, or the one the user
    // chose by hand before the move.
    void takesNoSizeTheDesktopGivesOnAMove_data() {
        QTest::addColumn<bool>("sizeFirst");
        QTest::addColumn<QSize>("chosen");
        QTest::newRow("size, then screen, as X11 tells") << true << QSize();
        QTest::newRow("screen, then size") << false << QSize();
        QTest::newRow("size, then screen, a size chosen before") << true << QSize(1000, 560);
        QTest::newRow("screen, then size, a size chosen before") << false << QSize(1000, 560);
    }
    void takesNoSizeTheDesktopGivesOnAMove() {
        QFETCH(bool, sizeFirst);
        QFETCH(QSize, chosen);
        OpenWindow open("monitor");
        QVERIFY(QTest::qWaitForWindowExposed(&open.window));
        if (chosen.isValid()) {
            open.window.resize(chosen);
            QTest::qWait(100);
        }
        const QSize before = open.window.size();
        QScreen& small = *screenNamed("small");
        // The whole monitor less a panel along its foot, in device pixels.
        const QRect room = small.handle()->geometry().adjusted(0, 0, 0, -60);
        QWindow& window = *open.window.windowHandle();
        if (sizeFirst) {
            QWindowSystemInterface::handleGeometryChange(&window, room);
            QWindowSystemInterface::handleWindowScreenChanged(&window, &small);
        } else {
            QWindowSystemInterface::handleWindowScreenChanged(&window, &small);
            QWindowSystemInterface::handleGeometryChange(&window, room);
        }
        QWindowSystemInterface::flushWindowSystemEvents();
        QTest::qWait(100);
        QCOMPARE(open.window.screen(), &small);
        QCOMPARE(open.window.size(), ruleOn(open.window, small));
        moveOnto(open.window, *screenNamed("monitor"));
        QCOMPARE(open.window.size(), before);
    }

    // A size chosen by hand on the 200 % screen: kept on the screen of 100 %
    // where it fits, the rule's size on the one of 125 % where it does not,
    // and the chosen size again back on a screen that holds it.
    void keepsASizeChosenByHandWhereItFits() {
        OpenWindow open("monitor");
        QVERIFY(QTest::qWaitForWindowExposed(&open.window));
        const QSize chosen(1000, 560);
        open.window.resize(chosen);
        QTest::qWait(100);
        QCOMPARE(open.window.size(), chosen);

        moveOnto(open.window, *screenNamed("laptop"));
        QCOMPARE(open.window.size(), chosen);
        moveOnto(open.window, *screenNamed("small"));
        QCOMPARE(open.window.size(), ruleOn(open.window, *screenNamed("small")));
        moveOnto(open.window, *screenNamed("monitor"));
        QCOMPARE(open.window.size(), chosen);
    }
};

QTEST_MAIN(TestScreenSizing)
#include "tst_screen_sizing.moc"
