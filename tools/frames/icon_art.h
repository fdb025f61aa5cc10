// SPDX-License-Identifier: MIT
#pragma once

// The program's icon: a plain stack of window pages, each a black frame with
// a dark title bar over a white page and a grey shadow, the front one
// lowest and rightmost. Drawn as filled rectangles, for pixels at the icon
// theme's sizes and for the scalable picture alike.

#include <array>
#include <cstdint>
#include <vector>

namespace velmora::drawing {

struct Rgb {
    std::uint8_t red, green, blue;
};

// The 16 standard colours; the icon is drawn in four of them.
extern const std::array<Rgb, 16> kIconPalette;

inline constexpr int kTransparent = -1;

// The sizes the icon is drawn at, in pixels square; the scalable picture is
// the largest one's rectangles.
inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// One filled rectangle in pixels of the icon's size, with its palette index.
struct IconRect {
    int left, top, width, height;
    int colour;
};

// The rectangles of the icon at `size`, in painting order; later ones cover
// earlier ones. Throws std::invalid_argument for a size not in kIconSizes.
std::vector<IconRect> iconRects(int size);

// One palette index a pixel, or kTransparent; rows from the top.
struct IconArt {
    int size;
    std::vector<int> pixels;

    int at(int column, int row) const { return pixels[std::size_t(row) * size + column]; }
};

// The rectangles of `size` painted into pixels.
IconArt drawIcon(int size);

}  // namespace velmora::drawing
