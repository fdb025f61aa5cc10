// SPDX-License-Identifier: MIT
#include "window/widgets/picture_box_widget.h"

#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <utility>

namespace velmora {

PictureBoxWidget::PictureBoxWidget(QWidget* parent, PictureBoxShared& shared)
    : QWidget(parent), shared_(shared) {
    // Tab passes through every picture box, the frame holders included.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureBoxWidget::drawsOwnFocus() const {
    constexpr int kSmallestFocusFrame = 8;
    return width() >= kSmallestFocusFrame && height() >= kSmallestFocusFrame;
}

PictureHandle PictureBoxWidget::Picture() const { return picture_; }

void PictureBoxWidget::setPicture(PictureHandle picture) {
    picture_ = std::move(picture);
    // An animation run never goes back to the event loop until it ends, so
    // update() would show nothing but the last frame: paint now, and push
    // the result out to the display server.
    repaint();
    shared_.display.flush();
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect covered;
    if (picture_ != nullptr) {
        // The drawing is chosen for the screen being painted on, so moving
        // to a screen of another ratio shows the drawing made for it.
        // The painter's own scale: the screen's ratio, or that of whatever
        // the box is rendered into.
        const qreal ratio = painter.deviceTransform().m11();
        const PictureHandle drawing = shared_.drawings.forRatio(picture_, ratio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        QImage image;
        qreal scale = 1.0;
        if (drawing == picture_) {
            // Pixel for pixel, never smoothed: at a ratio of 1, or a picture
            // that is not built in, enlarged as it is.
            image = image_.show(*drawing, size());
        } else {
            // A drawing made for the screen is grey, its bytes its grey
            // levels: painted straight from them, with no image of the box's
            // size kept for it.
            scale = ratio;
            image = QImage(drawing->pixels.data(), drawing->width, drawing->height, drawing->width,
                           QImage::Format_Grayscale8);
            image.setDevicePixelRatio(scale);
        }
        painter.drawImage(QPointF(0, 0), image);
        covered = QRect(0, 0, qFloor(image.width() / scale), qFloor(image.height() / scale));
    }
    // The drawings are black on white: what a smaller picture leaves
    // uncovered stays white like their margin. Only that part is filled, so
    // a frame's pixels are written once.
    for (const QRect& uncovered : QRegion(rect()).subtracted(covered)) {
        painter.fillRect(uncovered, Qt::white);
    }
    // A dotted frame on the outermost ring of pixels, which the drawings
    // leave white, so the focus shows without hiding any of the picture.
    if (hasFocus() && drawsOwnFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

}  // namespace velmora
