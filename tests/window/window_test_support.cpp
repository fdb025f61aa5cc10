// SPDX-License-Identifier: MIT
#include "window_test_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <iostream>

namespace velmora::testing {

const FramePictures& framePictures() {
    // Decoded on the first call only, then shared by every test in the program.
    static const FramePictures pictures = loadFramePictures();
    return pictures;
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // False when the window is not active before Qt's wait times out.
    return QTest::qWaitForWindowActive(&window);
}

QImage onScreen(const QWidget* control) {
    const QWidget* window = control->window();
    // grabWindow takes coordinates inside the top-level window, so the control's corner is mapped
    // there first; RGB32 matches boxShowing's format so the images compare directly.
    const QPoint topLeft = control->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), topLeft.x(), topLeft.y(), control->width(), control->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage boxShowing(const PictureObject& picture, QSize size) {
    QImage box(size, QImage::Format_RGB32);
    box.fill(Qt::white);
    // Both loops stop at the smaller of box and picture; box pixels past the picture stay white,
    // and picture pixels are read row by row, width per row.
    for (int y = 0; y < std::min(size.height(), picture.height); ++y) {
        for (int x = 0; x < std::min(size.width(), picture.width); ++x) {
            box.setPixel(x, y, picture.colourAt(std::size_t(y) * picture.width + x));
        }
    }
    return box;
}

DialogReader::DialogReader() {
    connect(&timer_, &QTimer::timeout, this, &DialogReader::look);
    // Polls every 10 ms because the dialog's exec blocks its caller; look runs from the dialog's
    // own event loop.
    timer_.start(10);
}

void DialogReader::look() {
    auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
        return;
    }
    // Stopped first so only the first dialog seen is read.
    timer_.stop();
    seen = true;
    title = dialog->windowTitle();
    text = dialog->text();
    details = dialog->informativeText();
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != dialog && widget->isVisible()) {
            windowVisibleMeanwhile = true;
        }
    }
    // Accepting closes the dialog and lets the blocked caller continue.
    dialog->accept();
}

// captured_ is declared before saved_, so it exists when its buffer goes to std::cerr; the
// destructor puts the old buffer back.
CerrCapture::CerrCapture() : saved_(std::cerr.rdbuf(captured_.rdbuf())) {}

CerrCapture::~CerrCapture() { std::cerr.rdbuf(saved_); }

}  // namespace velmora::testing
