// SPDX-License-Identifier: MIT
#include "window/screen/sharp_drawings.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "frames/built_in_pictures.h"
#include "text/locale_charset.h"

namespace velmora {

namespace {

// The smallest scale a drawing is made at that is at least `ratio`, or the
// largest where none is.
int sourceScaleFor(qreal ratio) {
    const auto found =
        std::ranges::find_if(kSharpScales, [ratio](int scale) { return scale >= ratio; });
    return found == kSharpScales.end() ? kSharpScales.back() : *found;
}

// A grey drawing scaled down smoothly through 32-bit colour (Qt smooths
// 8-bit grey by other means, to other pixels), kept as an 8-bit picture
// over the greys like the built-in files.
PictureHandle scaledSmoothly(const PictureObject& drawing, QSize size) {
    const QImage source = QImage(drawing.pixels.data(), drawing.width, drawing.height,
                                 drawing.width, QImage::Format_Grayscale8)
                              .convertToFormat(QImage::Format_RGB32);
    const QImage grey = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    PictureObject scaled{grey.width(), grey.height(), greyPalette(), {}, drawing.builtInName};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        scaled.pixels.insert(scaled.pixels.end(), row, row + grey.width());
    }
    return std::make_shared<const PictureObject>(std::move(scaled));
}

}  // namespace

SharpDrawings::SharpDrawings() : SharpDrawings(loadSharpDrawing) {}

SharpDrawings::SharpDrawings(SharpDrawingLoader load) : load_(std::move(load)) {}

PictureHandle SharpDrawings::forRatio(const PictureHandle& picture, qreal devicePixelRatio) {
    if (picture == nullptr || picture->builtInName.empty() || devicePixelRatio == 1.0) {
        return picture;
    }
    const auto key = std::pair(picture->builtInName, devicePixelRatio);
    if (const auto found = made_.find(key); found != made_.end()) {
        return found->second;
    }
    const int scale = sourceScaleFor(devicePixelRatio);
    PictureHandle drawing;
    try {
        drawing = load_(*picture, scale);
    } catch (const std::exception& fault) {
        // The files are checked where they are read; a paint event has no
        // one to throw to, so the box shows the picture it has.
        writeErrorLine(QStringLiteral("velmora: ") + QString::fromUtf8(fault.what()));
        return made_.emplace(key, picture).first->second;
    }
    if (devicePixelRatio != scale) {
        const QSize size(qRound(picture->width * devicePixelRatio),
                         qRound(picture->height * devicePixelRatio));
        drawing = scaledSmoothly(*drawing, size);
    }
    return made_.emplace(key, std::move(drawing)).first->second;
}

}  // namespace velmora
