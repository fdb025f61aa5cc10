// SPDX-License-Identifier: MIT
#pragma once

// A PNG of 8-bit RGBA pixels for the desktop's icon, compressed by Qt.

#include "byte_writer.h"
#include "icon_art.h"

namespace velmora::drawing {

Bytes encodePng(const IconArt& art);

}  // namespace velmora::drawing
