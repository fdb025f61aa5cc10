// SPDX-License-Identifier: MIT
#include "window/form/screen_sizing.h"

#include <private/qhighdpiscaling_p.h>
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

#include "window/form/desktop_work_area.h"
#include "window/form/form_scroller.h"
#include "window/form/opening_size.h"

namespace velmora {

namespace {

ScreenRoom roomOn(const QScreen& screen) {
    return {screen.geometry(), publishedWorkArea(screen).value_or(screen.availableGeometry())};
}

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

// The screen under a point of the window, worked out in device pixels,
// which place every screen and window alike: Qt 6.4 has no public way to
// them, and a window's logical place is reckoned on the screen Qt has it on.
QScreen* screenUnder(const QWidget& window, QPoint (*pointOf)(const QRect&)) {
    const QPlatformWindow* native = window.windowHandle()->handle();
    if (native == nullptr) {
        return nullptr;
    }
    const QPoint point = pointOf(native->geometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->handle()->geometry().contains(point)) {
            return screen;
        }
    }
    return nullptr;
}

// The screen under the middle of the window's top edge, where its title
// bar is held as it is dragged.
QScreen* screenUnderTitle(const QWidget& window) {
    return screenUnder(window,
                       [](const QRect& place) { return QPoint(place.center().x(), place.top()); });
}

// The screen under the window's centre, which Qt on X11 puts the window on,
// once it has told of the window's new place.
QScreen* screenUnderCentre(const QWidget& window) {
    return screenUnder(window, [](const QRect& place) { return place.center(); });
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
    choiceSettles_.setSingleShot(true);
    choiceSettles_.setInterval(kChoiceSettles);
    connect(&choiceSettles_, &QTimer::timeout, this, [this] { chosen_ = choiceSettling_; });
    askAgain_.setSingleShot(true);
    askAgain_.setInterval(kAskAgainAfter);
    connect(&askAgain_, &QTimer::timeout, this, &ScreenSizing::askAgain);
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
    choiceSettles_.stop();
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
// another scale comes back half a pixel off, and a window manager or Qt
// that rounded its device pixels otherwise puts it a pixel off.
bool ScreenSizing::gaveBefore(QSize size) const {
    const qreal ratio = window_.devicePixelRatioF();
    return std::ranges::any_of(given_, [&](QSize device) {
        return std::abs(device.width() / ratio - size.width()) <= 1.0 &&
               std::abs(device.height() / ratio - size.height()) <= 1.0;
    });
}

void ScreenSizing::resizeTo(QSize size) {
    given_.push_front(devicePixels(size));
    if (given_.size() > kSizesRemembered) {
        given_.pop_back();
    }
    // A window not yet shown takes its size as it shows; an answer still to
    // come to an earlier ask is a late size.
    asked_.reset();
    askAgain_.stop();
    if (window_.isVisible() && !hasNativeSize(nativeSize(size))) {
        asked_ = nativeSize(size);
        asksLeft_ = kAsksAfterMove;
        askAgain_.start();
    }
    window_.resize(size);
}

// `size` in the window system's pixels, which stay what they are when the
// window moves to a screen of another scale.
QSize ScreenSizing::nativeSize(QSize size) const {
    return QHighDpi::toNativePixels(size, window_.windowHandle());
}

// Whether the window system has given the window `size`, in its pixels:
// Qt's widget takes the size it asks for at once, whether or not the
// window manager grants it.
bool ScreenSizing::hasNativeSize(QSize size) const {
    const QPlatformWindow* native = window_.windowHandle()->handle();
    return native == nullptr || native->geometry().size() == size;
}

// A window that grew where it stood may reach past the work area, as the
// desktop placed it for the size it had: moved back within it, frame and
// all, where windows place themselves. A Wayland compositor places its
// windows alone.
void ScreenSizing::keepInWorkArea() {
    if (!windowsHavePlaces() || sizedByWindowManager(window_) || window_.screen() == nullptr) {
        return;
    }
    const QRect area = roomOn(*window_.screen()).available;
    const QRect frame = window_.frameGeometry();
    const auto within = [](int from, int length, int first, int room) {
        return std::clamp(from, first, std::max(first, first + room - length));
    };
    const QPoint place(within(frame.x(), frame.width(), area.x(), area.width()),
                       within(frame.y(), frame.height(), area.y(), area.height()));
    if (place != frame.topLeft()) {
        window_.move(place);
    }
}

// A window manager may let a size asked for pass unanswered, as KWin does
// while the user drags the window: asked again until the window has it,
// the window is still sized for where it is dropped.
void ScreenSizing::askAgain() {
    if (!asked_ || hasNativeSize(*asked_) || sizedByWindowManager(window_)) {
        asked_.reset();
        keepInWorkArea();
        return;
    }
    if (--asksLeft_ > 0) {
        askAgain_.start();
    }
    // Through the window itself: the widget already holds the size asked
    // for, and would not ask for it again.
    QWindow* window = window_.windowHandle();
    window->resize(QHighDpi::fromNativePixels(*asked_, window));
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

// A desktop that moves the window to another monitor fits it there in the
// same step, and Qt on X11 tells of the new size before the new screen: the
// window's centre on another screen tells of it whatever the order.
bool ScreenSizing::movedToAnotherScreen() const {
    if (!windowsHavePlaces()) {
        return false;
    }
    const QScreen* under = screenUnderCentre(window_);
    return under != nullptr && under != screen_;
}

void ScreenSizing::noteResize(QSize size) {
    if (sizedByWindowManager(window_)) {
        return;
    }
    if (asked_ && nativeSize(size) == *asked_) {
        // Qt tells at once of the size it asks the window system for, which
        // the window has or not once the window system says so (askAgain).
        return;
    }
    if (asked_ && !gaveBefore(size)) {
        // A window manager that answers with a size of its own has the last
        // word.
        asked_.reset();
        askAgain_.stop();
        QMetaObject::invokeMethod(this, &ScreenSizing::keepInWorkArea, Qt::QueuedConnection);
        if (onScreenFittedFor() && !movedToAnotherScreen()) {
            return;
        }
    }
    // Resized by a move to another screen or a change of scale, or given
    // late a size this gave it before such a move: the rule's size for where
    // it is now, once this resize is done.
    if (!onScreenFittedFor() || (size != fitted_ && (gaveBefore(size) || movedToAnotherScreen()))) {
        fitWhenSettled();
    } else if (size != fitted_) {
        fitted_ = size;
        choose(size);
    }
}

// A Wayland compositor that moves the window onto another monitor may fit it
// there before it tells of the monitor, and the window has no place to tell
// the move by: there a size is the user's once no move to another screen has
// followed it for kChoiceSettles.
void ScreenSizing::choose(QSize size) {
    if (windowsHavePlaces()) {
        chosen_ = size;
        return;
    }
    choiceSettling_ = size;
    choiceSettles_.start();
}

bool ScreenSizing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || !window_.isVisible()) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Move && asked_) {
        // Still moving: the asks start anew from where it is dropped.
        asksLeft_ = kAsksAfterMove;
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
