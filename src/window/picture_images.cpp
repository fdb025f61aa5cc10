// SPDX-License-Identifier: MIT
#include "window/picture_images.h"

#include <QWidget>
#include <algorithm>

namespace velmora {

const QImage& PictureImages::imageFor(const Picture& picture, const QWidget* box) {
    // The image is the overlap of picture and box: a 320×200 picture in a 300×240 box gives
    // 300×200, and its right 20 columns go unshown.
    const int width = std::min(picture.width, box->width());
    const int height = std::min(picture.height, box->height());
    // A box's first call inserts a null 0×0 image, so a nonempty clip always allocates below.
    QImage& screen = screens_[box];
    if (screen.width() != width || screen.height() != height) {
        screen = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    }
    for (int y = 0; y < screen.height(); ++y) {
        const std::uint8_t* indices =
            picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        auto* colours = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            colours[x] = picture.palette[indices[x]];
        }
    }
    return screen;
}

}  // namespace velmora
