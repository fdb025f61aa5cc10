// SPDX-License-Identifier: MIT
#include "svg_writer.h"

#include <cstdio>
#include <string>

namespace velmora::drawing {

Bytes encodeSvg(int size, const std::vector<IconRect>& rects) {
    std::string side = std::to_string(size);
    // The width, height and view box all equal size, so one user unit is one pixel of the drawing.
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
    // The rectangles stay in painting order, so later elements cover earlier ones just as in
    // drawIcon.
    for (const IconRect& r : rects) {
        const Rgb& c = kIconPalette[std::size_t(r.colour)];
        // "#rrggbb" is seven characters plus the terminating null.
        char fill[8];
        std::snprintf(fill, sizeof fill, "#%02x%02x%02x", c.red, c.green, c.blue);
        svg += "  <rect x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) +
               "\" width=\"" + std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) +
               "\" fill=\"" + fill + "\"/>\n";
    }
    svg += "</svg>\n";
    return Bytes(svg.begin(), svg.end());
}

}  // namespace velmora::drawing
