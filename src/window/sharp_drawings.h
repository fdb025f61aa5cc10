// SPDX-License-Identifier: MIT
#pragma once

// The drawing a picture box shows for a picture on a screen of a given
// device pixel ratio. A built-in drawing enlarged pixel by pixel would turn
// every line into a staircase of blocks; instead the box shows the same
// drawing made for those pixels, or, between the scales it is made at, the
// next larger one scaled down smoothly.

#include <QtGlobal>

#include "window/controls.h"

namespace velmora {

// `picture` itself at a ratio of 1 and for a picture that is not built in;
// otherwise the drawing for `devicePixelRatio`, `picture.width` ×
// `devicePixelRatio` pixels wide (rounded), made on the first call for that
// drawing and ratio and kept for the rest of the program, so a ratio that is
// never used costs nothing. Such a drawing has the 256 greys as its
// palette, so its bytes are its grey levels; a built-in file that has
// another palette is a ControlError.
PictureHandle drawingForRatio(const PictureHandle& picture, qreal devicePixelRatio);

}  // namespace velmora
