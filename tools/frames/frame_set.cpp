// SPDX-License-Identifier: MIT
#include "frame_set.h"

#include <numbers>

#include "line_raster.h"
#include "occluders.h"
#include "propeller_model.h"

namespace velmora::drawing {

std::string frameFileName(const FrameFile& file, int scale) {
    std::string name(file.pictureBox);
    // Scale 1 keeps the plain name; scale 2 gives the box name followed by "@2x.bmp".
    if (scale != 1) name += "@" + std::to_string(scale) + "x";
    return name + ".bmp";
}

Canvas drawFrame(const ViewSetting& view, double turnDegrees, int size, int scale) {
    // atScale multiplies the pixels per unit, so the canvas has size × scale pixels a side.
    Camera camera(atScale(view, scale));
    WireFrame frame = buildPropeller(turnDegrees * std::numbers::pi / 180);
    int side = size * scale;
    // The occluders are built from the propeller's surfaces before any line is drawn; the blade
    // lines and the hub outline for this view direction are then all drawn against them.
    Occluders occluders(frame.surfaces, camera, side, side);
    Canvas canvas(side, side);
    for (const Polyline& line : frame.lines) drawPolyline(canvas, line, camera, occluders, scale);
    for (const Polyline& line : hubOutline(camera.viewDirection()))
        drawPolyline(canvas, line, camera, occluders, scale);
    return canvas;
}

}  // namespace velmora::drawing
