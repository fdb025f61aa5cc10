// SPDX-License-Identifier: MIT
#include "icon_art.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velmora::drawing {

const std::array<Rgb, 16> kIconPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

namespace {

constexpr int kBlack = 0;
constexpr int kNavy = 4;
constexpr int kGrey = 8;
constexpr int kWhite = 15;

// How the pages stack at each size: the first page's corner, the page size,
// the step down and right to the next page, the frame's thickness, the
// title bar's height inside the frame, and how far the shadow falls.
struct PageStack {
    int size;
    int left, top;
    int width, height;
    int stepColumns, stepRows;
    int frame;
    int titleRows;
    int shadow;
    int pages;
};

// Small sizes are drawn to the pixel; from 48 up the lines thicken with the size.
constexpr std::array<PageStack, kIconSizes.size()> kStacks{{
    {16, 0, 1, 11, 9, 2, 3, 1, 2, 1, 3},
    {24, 1, 1, 14, 12, 4, 5, 1, 2, 1, 3},
    {32, 1, 2, 20, 16, 5, 6, 1, 3, 1, 3},
    {48, 2, 3, 28, 24, 8, 9, 2, 4, 2, 3},
    {64, 2, 4, 40, 32, 10, 12, 2, 6, 2, 3},
    {128, 4, 8, 80, 64, 20, 24, 4, 12, 4, 3},
    {256, 8, 16, 160, 128, 40, 48, 8, 24, 8, 3},
}};

constexpr bool stacksFollowSizes() {
    for (std::size_t i = 0; i < kStacks.size(); ++i)
        if (kStacks[i].size != kIconSizes[i]) return false;
    return true;
}
static_assert(stacksFollowSizes(), "kStacks must have one row for each of kIconSizes, in order");

}  // namespace

std::vector<IconRect> iconRects(int size) {
    for (const PageStack& s : kStacks) {
        if (s.size != size) continue;
        std::vector<IconRect> rects;
        for (int page = 0; page < s.pages; ++page) {
            int left = s.left + page * s.stepColumns;
            int top = s.top + page * s.stepRows;
            int inner = s.width - 2 * s.frame;
            // The shadow first: the page covers all of it but the strips
            // along its right and lower edges.
            rects.push_back({left + s.shadow, top + s.shadow, s.width, s.height, kGrey});
            rects.push_back({left, top, s.width, s.height, kBlack});
            rects.push_back({left + s.frame, top + s.frame, inner, s.titleRows, kNavy});
            rects.push_back({left + s.frame, top + s.frame + s.titleRows, inner,
                             s.height - 2 * s.frame - s.titleRows, kWhite});
        }
        return rects;
    }
    throw std::invalid_argument("no icon drawing for size " + std::to_string(size));
}

IconArt drawIcon(int size) {
    IconArt art{size, std::vector<int>(std::size_t(size) * size, kTransparent)};
    for (const IconRect& r : iconRects(size)) {
        // Whatever falls off the icon is dropped.
        for (int row = std::max(r.top, 0); row < std::min(r.top + r.height, size); ++row)
            for (int column = std::max(r.left, 0); column < std::min(r.left + r.width, size);
                 ++column)
                art.pixels[std::size_t(row) * size + column] = r.colour;
    }
    return art;
}

}  // namespace velmora::drawing
