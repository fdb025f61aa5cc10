// SPDX-License-Identifier: MIT
#pragma once

// The scalable icon: the rectangles of one drawing as an SVG picture whose
// view box is that drawing's size, so any size scales the same shapes.

#include "byte_writer.h"
#include "icon_art.h"

namespace velmora::drawing {

Bytes encodeSvg(int size, const std::vector<IconRect>& rects);

}  // namespace velmora::drawing
