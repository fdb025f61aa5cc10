// SPDX-License-Identifier: MIT
#include "line_raster.h"

#include <algorithm>
#include <cmath>

namespace velmora::drawing {

namespace {

// A hidden line keeps one picture pixel in three: dotted, yet still a line.
constexpr int kDotSpacing = 3;

int nearestPixel(double v) { return int(std::floor(v + 0.5)); }

// `width` pixels across the line's run, centred on the exact point: as heavy
// on screen as a one-pixel line at 1x, yet stepping by device pixels, not by
// enlarged picture pixels.
void plotAcross(Canvas& canvas, ScreenPoint p, bool alongColumns, int width) {
    double offset = (width - 1) / 2.0;
    if (alongColumns) {
        int column = nearestPixel(p.column);
        int first = nearestPixel(p.row - offset);
        for (int k = 0; k < width; ++k) canvas.plot(column, first + k);
    } else {
        int row = nearestPixel(p.row);
        int first = nearestPixel(p.column - offset);
        for (int k = 0; k < width; ++k) canvas.plot(first + k, row);
    }
}

}  // namespace

void drawPolyline(Canvas& canvas, const Polyline& line, const Camera& camera,
                  const Occluders& occluders, int scale) {
    bool dotted = camera.hiddenLines() == HiddenLines::Dotted;
    int lastColumn = -1000000;
    int lastRow = -1000000;
    int hiddenRun = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        ScreenPoint a = camera.project(line[i]);
        ScreenPoint b = camera.project(line[i + 1]);
        double columns = std::abs(b.column - a.column);
        double rows = std::abs(b.row - a.row);
        // A line that crosses more columns than rows has one run a column.
        bool alongColumns = columns >= rows;
        int steps = std::max(1, int(std::ceil(std::max(columns, rows))));
        for (int s = 0; s <= steps; ++s) {
            double f = double(s) / steps;
            ScreenPoint p{a.column + f * (b.column - a.column), a.row + f * (b.row - a.row),
                          a.depth + f * (b.depth - a.depth)};
            int column = nearestPixel(p.column);
            int row = nearestPixel(p.row);
            // Each pixel once, so the dots keep their spacing.
            if (column == lastColumn && row == lastRow) continue;
            lastColumn = column;
            lastRow = row;
            if (!dotted || !occluders.hides(p)) {
                plotAcross(canvas, p, alongColumns, scale);
                hiddenRun = 0;
            } else {
                if (hiddenRun / scale % kDotSpacing == 0)
                    plotAcross(canvas, p, alongColumns, scale);
                ++hiddenRun;
            }
        }
    }
}

}  // namespace velmora::drawing
