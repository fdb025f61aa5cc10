// SPDX-License-Identifier: MIT
#include "png_writer.h"

#include <QBuffer>
#include <QImage>
#include <stdexcept>

namespace velmora::drawing {

Bytes encodePng(const IconArt& art) {
    QImage image(art.size, art.size, QImage::Format_RGBA8888);
    for (int row = 0; row < art.size; ++row) {
        auto* line = image.scanLine(row);
        for (int column = 0; column < art.size; ++column) {
            const int p = art.at(column, row);
            // A transparent pixel becomes black with alpha 0; any other pixel takes its palette
            // colour and is fully opaque.
            const Rgb c = p == kTransparent ? Rgb{0, 0, 0} : kIconPalette[std::size_t(p)];
            const std::uint8_t alpha = p == kTransparent ? 0 : 255;
            // Format_RGBA8888 keeps each pixel as four bytes, in the order red, green, blue,
            // alpha.
            std::uint8_t* pixel = line + 4 * column;
            pixel[0] = c.red;
            pixel[1] = c.green;
            pixel[2] = c.blue;
            pixel[3] = alpha;
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is saved into memory; if that fails, the exception reaches main's handler.
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("Qt cannot write a PNG");
    return Bytes(png.begin(), png.end());
}

}  // namespace velmora::drawing
