// SPDX-License-Identifier: MIT
#include "window/screen/box_image.h"

#include <algorithm>

namespace velmora {

const QImage& BoxImage::show(const PictureObject& picture, QSize size) {
    // Clamping to zero keeps a negative picture size from becoming a negative image size, and a
    // picture larger than `size` is cut at its right and bottom.
    const int width = std::clamp(picture.width, 0, size.width());
    const int height = std::clamp(picture.height, 0, size.height());
    // A new buffer is made only when the clipped size changes; frames of one size are written over
    // the same pixels.
    if (image_.width() != width || image_.height() != height) {
        image_ = QImage(width, height, QImage::Format_RGB32);
    }
    for (int y = 0; y < image_.height(); ++y) {
        const std::uint8_t* indices =
            picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        auto* colours = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            colours[x] = picture.palette[indices[x]];
        }
    }
    return image_;
}

}  // namespace velmora
