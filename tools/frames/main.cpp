// SPDX-License-Identifier: MIT
// Draws the twelve propeller frames at every scale, and the icon as PNGs at
// every theme size and as an SVG, into the given folders:
// velmora-frames FRAMES_DIR ICON_DIR

#include <exception>
#include <iostream>
#include <string>

#include "bmp_writer.h"
#include "frame_set.h"
#include "icon_art.h"
#include "png_writer.h"
#include "svg_writer.h"

using namespace velmora::drawing;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmora-frames FRAMES_DIR ICON_DIR\n";
        return 2;
    }
    try {
        std::string framesDir = argv[1];
        for (int scale : kScales)
            for (const FrameFile& file : kFrameFiles) {
                Canvas canvas =
                    drawFrame(kViews[file.view], kPositionDegrees[file.position], file.size, scale);
                writeFile(framesDir + "/" + frameFileName(file, scale), encodeBmp(canvas));
            }
        std::string iconDir = argv[2];
        for (int size : kIconSizes)
            writeFile(iconDir + "/velmora-" + std::to_string(size) + ".png",
                      encodePng(drawIcon(size)));
        int largest = kIconSizes.back();
        writeFile(iconDir + "/velmora.svg", encodeSvg(largest, iconRects(largest)));
    } catch (const std::exception& e) {
        std::cerr << "velmora-frames: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
