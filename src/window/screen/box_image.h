// SPDX-License-Identifier: MIT
#pragma once

// The one colour image a picture box paints from. Pictures stay 8-bit; the
// box maps the part of its picture it shows into colours as it paints, into
// this image, which it reuses for every frame, so a run allocates nothing
// and copies plain colour pixels to the screen.

#include <QImage>

#include "frames/picture.h"

namespace velmora {

class BoxImage {
public:
    // `picture` in colours, clipped to `size`: valid until the next call.
    const QImage& show(const PictureObject& picture, QSize size);

private:
    QImage image_;
};

}  // namespace velmora
