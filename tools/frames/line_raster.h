// SPDX-License-Identifier: MIT
#pragma once

// Draws the wire-frame's lines one picture pixel wide: solid where they are
// seen, and where a surface hides them dotted or solid, as the view asks.

#include "camera.h"
#include "canvas.h"
#include "occluders.h"
#include "propeller_model.h"

namespace velmora::drawing {

// `scale` is the device pixels a picture pixel: at 2 and 3 a line is that
// many device pixels thick across its run, its dots that many long.
void drawPolyline(Canvas& canvas, const Polyline& line, const Camera& camera,
                  const Occluders& occluders, int scale);

}  // namespace velmora::drawing
