// SPDX-License-Identifier: MIT
#pragma once

// What the window tests share: pixels as the screen holds them, and a hand
// that reads and closes the modal dialog a run-time error opens.

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <sstream>

#include "frames/built_in_pictures.h"
#include "viewer/controls.h"

namespace velmora::testing {

// The control `name` of `window`, of the kind asked for; the test program
// stops when the window has none.
template <typename Widget = QWidget>
Widget* controlOf(const QWidget& window, const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    if (widget == nullptr) {
        qFatal("the window has no %s control %s", Widget::staticMetaObject.className(),
               qPrintable(name));
    }
    return widget;
}

// Shows `window` and makes it the active one, as a click into it would;
// false when it never becomes active.
[[nodiscard]] bool showActive(QWidget& window);

// The built-in pictures, decoded once for all the tests of a program.
const FramePictures& framePictures();

// The pixels of `control` as last painted into its window's backing store:
// what the screen shows, not a fresh rendering.
QImage onScreen(const QWidget* control);

// What a box of `size` shows when it holds `picture`: the picture unscaled
// from the top-left corner, clipped, on white.
QImage boxShowing(const PictureObject& picture, QSize size);

// Waits for a modal dialog, notes what it says and closes it.
class DialogReader : public QObject {
    Q_OBJECT
public:
    DialogReader();

    bool seen = false;
    QString title;
    QString text;
    QString details;
    bool windowVisibleMeanwhile = false;  // was any other top-level window shown?

private:
    void look();
    QTimer timer_;
};

// Collects what is written to std::cerr while it lives.
class CerrCapture {
public:
    CerrCapture();
    ~CerrCapture();
    std::string text() const { return captured_.str(); }

private:
    std::ostringstream captured_;
    std::streambuf* saved_;
};

}  // namespace velmora::testing
