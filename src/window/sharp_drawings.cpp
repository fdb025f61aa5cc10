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

// The drawings are grey lines on white: scaled as grey levels and kept as
// 8-bit pictures over a grey palette, like the built-in files.
PictureHandle scaledSmoothly(const Picture& drawing, QSize size) {
    QImage source(drawing.width, drawing.height, QImage::Format_RGB32);
    for (int y = 0; y < drawing.height; ++y) {
        auto* colours = reinterpret_cast<QRgb*>(source.scanLine(y));
        for (int x = 0; x < drawing.width; ++x) {
            colours[x] = drawing.colourAt(static_cast<std::size_t>(y) * drawing.width + x);
        }
    }
    const QImage grey = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    Picture scaled{grey.width(), grey.height(), {}, {}, drawing.builtInName};
    for (int level = 0; level < 256; ++level) {
        scaled.palette.push_back(qRgb(level, level, level));
    }
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        scaled.pixels.insert(scaled.pixels.end(), row, row + grey.width());
    }
    return std::make_shared<const Picture>(std::move(scaled));
}

bool isGreyRamp(const std::vector<std::uint32_t>& palette) {
    if (palette.size() != 256) {
        return false;
    }
    for (int level = 0; level < 256; ++level) {
        if (palette[static_cast<std::size_t>(level)] != qRgb(level, level, level)) {
            return false;
        }
    }
    return true;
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
    if (!isGreyRamp(drawing->palette)) {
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
