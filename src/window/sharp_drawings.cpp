// SPDX-License-Identifier: MIT
#include "window/sharp_drawings.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "frames/frame_store.h"

namespace velmora {

namespace {

// The smallest scale a drawing is made at that is at least `ratio`, or the
// largest where none is.
int sourceScaleFor(qreal ratio) {
    const auto found =
        std::ranges::find_if(kSharperScales, [ratio](int scale) { return scale >= ratio; });
    return found == kSharperScales.end() ? kSharperScales.back() : *found;
}

// The 256 greys: the palette of every drawing made for more pixels, so
// their bytes are their grey levels.
std::vector<std::uint32_t> greyRamp() {
    std::vector<std::uint32_t> palette;
    for (int level = 0; level < 256; ++level) {
        palette.push_back(qRgb(level, level, level));
    }
    return palette;
}

// A grey drawing scaled down smoothly through 32-bit colour (Qt smooths
// 8-bit grey by other means, to other pixels), kept as an 8-bit picture
// over the greys like the built-in files.
PictureHandle scaledSmoothly(const Picture& drawing, QSize size) {
    const QImage source = QImage(drawing.pixels.data(), drawing.width, drawing.height,
                                 drawing.width, QImage::Format_Grayscale8)
                              .convertToFormat(QImage::Format_RGB32);
    const QImage grey = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    Picture scaled{grey.width(), grey.height(), greyRamp(), {}, drawing.builtInName};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        scaled.pixels.insert(scaled.pixels.end(), row, row + grey.width());
    }
    return std::make_shared<const Picture>(std::move(scaled));
}

}  // namespace

PictureHandle drawingForRatio(const PictureHandle& picture, qreal devicePixelRatio) {
    if (picture == nullptr || picture->builtInName.empty() || devicePixelRatio == 1.0) {
        return picture;
    }
    // Built-in drawings live as long as the program; so do these.
    static std::map<std::pair<std::string, qreal>, PictureHandle, std::less<>> made;
    const auto key = std::pair(picture->builtInName, devicePixelRatio);
    if (const auto found = made.find(key); found != made.end()) {
        return found->second;
    }
    const int scale = sourceScaleFor(devicePixelRatio);
    PictureHandle drawing = loadSharperDrawing(picture->builtInName, scale);
    // Boxes paint these straight from their bytes as grey levels.
    if (drawing->palette != greyRamp()) {
        throw ControlError(drawing->builtInName, "Picture",
                           "the drawing at " + std::to_string(scale) + "x has no grey palette");
    }
    if (devicePixelRatio != scale) {
        const QSize size(qRound(picture->width * devicePixelRatio),
                         qRound(picture->height * devicePixelRatio));
        drawing = scaledSmoothly(*drawing, size);
    }
    return made.emplace(key, std::move(drawing)).first->second;
}

}  // namespace velmora
