// SPDX-License-Identifier: MIT
#pragma once

// The view onto a form larger than its window. The form keeps its layout
// and nothing is scaled: while the window is smaller than the form, scroll
// bars appear along its edges and the controls move under them together, as
// a page under a viewer. Where the form fits, nothing is added and no control
// moves.
//
// This is QScrollArea's work, done without one: a scroll area would put the
// controls inside a widget of its own, where screen readers would find
// them one level down, the window could no longer draw the focus mark
// around a frame holder of a pixel, and the window would no longer be
// their parent, as the handlers and the window's tests take it to be.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollBar;
class QWidget;

namespace velmora {

// The scroll bars a client area of `client` needs to show a form of `form`,
// with bars `extent` across, as QScrollArea decides them: one bar can take
// the room that makes the other necessary.
struct NeededBars {
    bool across = false;
    bool down = false;
};
NeededBars barsNeeded(QSize form, QSize client, int extent);

class FormScroller : public QObject {
    Q_OBJECT
public:
    // Scrolls the controls of `window`, its child widgets laid out on a form
    // of `formSize`.
    FormScroller(QWidget& window, QSize formSize);

    QSize formSize() const { return formSize_; }

    // How far across a scroll bar is, in the window's style.
    int barExtent() const;

    // The part of the window the controls show in: all of it, less the
    // scroll bars that are shown.
    QRect visibleArea() const;

    // The form's pixel under the window's top-left corner.
    QPoint offset() const { return offset_; }

    // Scrolls to show `area` of the form (in window coordinates) whole, or
    // as much of it as fits from its top-left: as little as it takes, or on
    // to the form's edge where the area shows whole from there.
    void showWhole(QRect area);

    // The scroll bars, shown only while they are needed; screen readers list
    // them after the controls.
    QScrollBar& horizontalBar() const { return *horizontal_; }
    QScrollBar& verticalBar() const { return *vertical_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitBars();
    void showAlong(QScrollBar& bar, int from, int to, int length);
    void scrollTo(QPoint offset);

    QWidget& window_;
    QSize formSize_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QWidget* corner_;
    QPoint offset_;
};

}  // namespace velmora
