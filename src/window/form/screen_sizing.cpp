// SPDX-License-Identifier: MIT
#include "window/form/screen_sizing.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "window/form/form_scroller.h"
#include "window/form/opening_size.h"

namespace velmora {

namespace {

ScreenRoom roomOn(const QScreen& screen) { return {screen.geometry(), screen.availableGeometry()}; }

// A Wayland client is told nothing of where its window or the pointer is,
// only which screens its window is shown on once it shows.
bool windowsHavePlaces() {
    return !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

// The screen a new window is sized for before it shows: the one under the
// pointer, where window managers put it, or else the primary one. Where
// that is not known, the screen with the least room, so that the window
// fits whichever one the compositor puts it on, its title bar in view, and
// grows there.
QScreen* openingScreen() {
    if (windowsHavePlaces()) {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        return screen != nullptr ? screen : QGuiApplication::primaryScreen();
    }
    const auto room = [](const QScreen* screen) {
        const QSize size = largestClientSize(roomOn(*screen));
        return qint64{size.width()} * size.height();
    };
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto least = std::ranges::min_element(screens, {}, room);
    return least != screens.end() ? *least : nullptr;
}

// The screen under the middle of the window's top edge, where its title
// bar is held as it is dragged. Worked out in device pixels, which place
// every screen and window alike: Qt 6.4 has no public way to them, and a
// window's logical place is reckoned on the screen Qt has it on.
QScreen* screenUnderTitle(const QWidget& window) {
    const QPlatformWindow* native = window.windowHandle()->handle();
    if (native == nullptr) {
        return nullptr;
    }
    const QRect place = native->geometry();
    const QPoint title(place.center().x(), place.top());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->handle()->geometry().contains(title)) {
            return screen;
        }
    }
    return nullptr;
}

bool sizedByWindowManager(const QWidget& window) {
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

}  // namespace

ScreenSizing::ScreenSizing(QWidget& window, const FormScroller& view)
    : QObject(&window), window_(window), view_(view) {
    // The window's own handle, made now, tells of every move to another
    // screen.
    window_.winId();
    if (QScreen* screen = openingScreen(); screen != nullptr) {
        window_.windowHandle()->setScreen(screen);
    }
    // Queued, as is every fit on a change: the change that moved the window
    // goes on to give it the size it carried, and the rule's comes after.
    connect(window_.windowHandle(), &QWindow::screenChanged, this, &ScreenSizing::fitTo,
            Qt::QueuedConnection);
    window_.installEventFilter(this);
    fitTo(window_.screen());
}

bool ScreenSizing::onScreenFittedFor() const {
    return window_.screen() == screen_ && window_.devicePixelRatioF() == ratio_;
}

QSize ScreenSizing::sizeOn(const QScreen& screen) const {
    const ScreenRoom room = roomOn(screen);
    const QSize most = largestClientSize(room);
    if (chosen_ && most.expandedTo(*chosen_) == most) {
        return *chosen_;
    }
    return openingSize(view_.formSize(), room, view_.barExtent());
}

void ScreenSizing::fitTo(QScreen* screen) {
    if (screen == nullptr) {
        return;
    }
    watch(screen);
    ratio_ = window_.devicePixelRatioF();
    sizedAheadFor_ = nullptr;
    // A maximised or full-screen window is the window manager's to size.
    if (sizedByWindowManager(window_)) {
        return;
    }
    fitted_ = sizeOn(*screen);
    // Set again even where it seems unchanged: a move across scales leaves
    // a size in logical pixels that rounding took a pixel from.
    resizeTo(fitted_);
}

void ScreenSizing::followTitle() {
    QScreen* under = screenUnderTitle(window_);
    if (under == nullptr || sizedByWindowManager(window_)) {
        return;
    }
    if (under == window_.screen()) {
        // Sized ahead for a screen the window then did not reach, as when
        // the window manager places a new window elsewhere than it first
        // stood.
        if (sizedAheadFor_ != nullptr) {
            fitTo(under);
        }
        return;
    }
    if (under != sizedAheadFor_) {
        const qreal scale = under->devicePixelRatio() / window_.devicePixelRatioF();
        sizedAheadFor_ = under;
        fitted_ = (QSizeF(sizeOn(*under)) * scale).toSize();
        resizeTo(fitted_);
    }
}

QSize ScreenSizing::devicePixels(QSize size) const {
    return (QSizeF(size) * window_.devicePixelRatioF()).toSize();
}

// Qt reckons a size it is told in device pixels in the window's logical
// pixels, rounded one way or the other: a size this gave on a screen of
// another scale comes back half a pixel off.
bool ScreenSizing::gaveBefore(QSize size) const {
    const qreal ratio = window_.devicePixelRatioF();
    return std::ranges::any_of(given_, [&](QSize device) {
        return std::abs(device.width() / ratio - size.width()) < 1.0 &&
               std::abs(device.height() / ratio - size.height()) < 1.0;
    });
}

void ScreenSizing::resizeTo(QSize size) {
    given_.push_front(devicePixels(size));
    if (given_.size() > kSizesRemembered) {
        given_.pop_back();
    }
    window_.resize(size);
}

void ScreenSizing::watch(QScreen* screen) {
    if (screen == screen_) {
        return;
    }
    disconnect(scaleWatch_);
    disconnect(roomWatch_);
    screen_ = screen;
    // The screen scaled anew (Xft.dpi through XSETTINGS, say) or resized.
    scaleWatch_ =
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenSizing::fitWhenSettled);
    roomWatch_ =
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenSizing::fitWhenSettled);
}

void ScreenSizing::fitWhenSettled() {
    const auto fitWhereItIs = [this] { fitTo(window_.screen()); };
    QMetaObject::invokeMethod(this, fitWhereItIs, Qt::QueuedConnection);
}

void ScreenSizing::noteResize(QSize size) {
    if (sizedByWindowManager(window_)) {
        return;
    }
    // Resized by a move to another screen or a change of scale, or given
    // late a size this gave it before such a move: the rule's size for where
    // it is now, once this resize is done.
    if (!onScreenFittedFor() || (size != fitted_ && gaveBefore(size))) {
        fitWhenSettled();
    } else if (size != fitted_) {
        chosen_ = size;
        fitted_ = size;
    }
}

bool ScreenSizing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || !window_.isVisible()) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Move && windowsHavePlaces() && !sizedByWindowManager(window_)) {
        // Qt on X11 puts a window on the screen under its centre, and keeps
        // the one it had while the centre is under none: dragged onto a
        // monitor shorter than itself, it would stay sized for the one it
        // left. Its device pixels are made those of its size on the monitor
        // under its title, where Qt then finds its centre.
        QMetaObject::invokeMethod(this, &ScreenSizing::followTitle, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Resize) {
        noteResize(static_cast<QResizeEvent*>(event)->size());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velmora
