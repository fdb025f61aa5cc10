// SPDX-License-Identifier: MIT
#pragma once

// Shows pictures to the painter. Pictures stay 8-bit; each box maps the part
// of its picture it shows into colours as it paints, in an image of its own
// that it reuses for every frame, so a run allocates nothing and copies
// plain colour pixels to the screen.

#include <QImage>
#include <unordered_map>

#include "window/controls.h"

class QWidget;

namespace velmora {

class PictureImages {
public:
    // `picture` in colours, clipped to `box`'s size, in the image kept for
    // `box`: valid until the next call for the same box.
    const QImage& imageFor(const Picture& picture, const QWidget* box);

private:
    std::unordered_map<const QWidget*, QImage> screens_;
};

}  // namespace velmora
