// SPDX-License-Identifier: MIT
#pragma once

// The drawing a picture box shows for a picture on a screen of a given
// device pixel ratio. A built-in drawing enlarged pixel by pixel would turn
// every line into a staircase of blocks; instead the box shows the sharp
// drawing made for those pixels, or, between the scales they are made at,
// the next larger one scaled down smoothly.

#include <QtGlobal>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "frames/picture.h"

namespace velmora {

// Reads the sharp drawing of a built-in picture at a scale; the program
// reads the built-in files (loadSharpDrawing), tests give their own.
using SharpDrawingLoader = std::function<PictureHandle(const PictureObject& picture, int scale)>;

// The sharp drawings one window's boxes have shown, each made on the first
// call for that drawing and ratio and kept as long as the window, so a
// ratio that is never used costs nothing.
class SharpDrawings {
public:
    SharpDrawings();
    explicit SharpDrawings(SharpDrawingLoader load);

    // `picture` itself at a ratio of 1 and for a picture that is not built
    // in; otherwise its sharp drawing for `devicePixelRatio`,
    // `picture.width` × `devicePixelRatio` pixels wide (rounded), its bytes
    // its grey levels. Never throws: should a built-in file not load, that
    // is told once on standard error and the box shows `picture` enlarged.
    PictureHandle forRatio(const PictureHandle& picture, qreal devicePixelRatio);

private:
    SharpDrawingLoader load_;
    std::map<std::pair<std::string, qreal>, PictureHandle, std::less<>> made_;
};

}  // namespace velmora
