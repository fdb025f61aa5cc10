// SPDX-License-Identifier: MIT
#pragma once

// The window's size follows the screen it is on: it opens at the size the
// opening rule gives it on the screen it appears on, and takes the size the
// rule gives it on another screen when it moves there, or when its screen
// changes scale or size. A size the user chose by hand is kept wherever it
// still fits.

#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QTimer>
#include <chrono>
#include <deque>
#include <optional>

class QWidget;

namespace velmora {

class FormScroller;

class ScreenSizing : public QObject {
    Q_OBJECT
public:
    // Sizes `window`, whose form `view` shows, for the screen it will
    // appear on: the one under the pointer, where window managers put a
    // new window, or else the primary one; on Wayland, where neither is
    // known, the one with the least room. Call it before the window shows.
    ScreenSizing(QWidget& window, const FormScroller& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rule's size on `screen`, or the one the user chose where it fits.
    QSize sizeOn(const QScreen& screen) const;
    void fitTo(QScreen* screen);
    // Once the window has moved: where Qt keeps it on a screen other than
    // the one under its title, gives it there the device pixels of its size
    // on that one, so that Qt finds it there.
    void followTitle();
    void fitWhenSettled();
    void noteResize(QSize size);
    void watch(QScreen* screen);
    QSize devicePixels(QSize size) const;
    // Whether `size`, in logical pixels, is one this gave the window lately.
    bool gaveBefore(QSize size) const;
    void resizeTo(QSize size);
    bool onScreenFittedFor() const;
    bool movedToAnotherScreen() const;
    void askAgain();
    QSize nativeSize(QSize size) const;
    bool hasNativeSize(QSize size) const;
    void choose(QSize size);
    void keepInWorkArea();

    QWidget& window_;
    const FormScroller& view_;
    QPointer<QScreen> screen_;  // the screen the size was last worked out for
    qreal ratio_ = 0.0;
    QSize fitted_;                 // what the rule gave, in logical pixels
    std::optional<QSize> chosen_;  // what the user chose by hand
    QSize choiceSettling_;         // on Wayland, what may be the user's choice
    static constexpr std::chrono::milliseconds kChoiceSettles{500};
    QTimer choiceSettles_;
    QPointer<QScreen> sizedAheadFor_;  // the screen the window was sized for ahead
    // The device pixels of the last sizes this gave the window: a move
    // across screens can bring one of them back late, which is no size the
    // user chose.
    static constexpr std::size_t kSizesRemembered = 8;
    std::deque<QSize> given_;
    // The size asked for and not yet had, in the window system's pixels,
    // asked again every kAskAgainAfter until kAsksAfterMove asks have gone
    // unanswered since the last move.
    std::optional<QSize> asked_;
    static constexpr std::chrono::milliseconds kAskAgainAfter{250};
    static constexpr int kAsksAfterMove = 40;
    int asksLeft_ = 0;
    QTimer askAgain_;
    QMetaObject::Connection scaleWatch_;
    QMetaObject::Connection roomWatch_;
};

}  // namespace velmora
