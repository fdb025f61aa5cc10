// SPDX-License-Identifier: MIT
#pragma once

// A picture as the frames are drawn and the picture boxes hold it. Nothing
// here knows of Qt.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// The picture object a picture box holds: a bitmap of one byte a pixel, row
// by row from the top, each an index into its palette of 0xffRRGGBB
// colours, as the frames are drawn. Pictures are never modified once made,
// so boxes share them.
struct PictureObject {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> pixels;
    // The built-in drawing it is ("Picture7"), so a box on a screen of more
    // pixels can show the same drawing made for them; empty for any other.
    std::string builtInName;

    // The colour of the pixel at `index` in row-by-row order.
    std::uint32_t colourAt(std::size_t index) const { return palette[pixels[index]]; }

    friend bool operator==(const PictureObject&, const PictureObject&) = default;
};

// Assigning a picture hands over this handle, never a copy of the pixels.
using PictureHandle = std::shared_ptr<const PictureObject>;

}  // namespace velmora
