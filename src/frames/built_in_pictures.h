// SPDX-License-Identifier: MIT
#pragma once

// The twelve pictures built into the program, one for each picture box:
// nine animation frames in the frame holders and the three still images the
// display boxes open with.

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frames/picture.h"

namespace velmora {

// The picture boxes that hold a built-in picture, Picture1 to Picture12;
// each one's picture is the built-in file of the same name.
inline constexpr std::array<std::string_view, 12> kPictureBoxes{
    "Picture1", "Picture2", "Picture3", "Picture4",  "Picture5",  "Picture6",
    "Picture7", "Picture8", "Picture9", "Picture10", "Picture11", "Picture12"};

using FramePictures = std::map<std::string, PictureHandle, std::less<>>;

// Every built-in picture is also drawn for screens of two and three device
// pixels to a pixel ("Picture7@2x.bmp"), with the same view, turn and
// placement: its sharp drawings, `scale` times as wide and as high, over
// the 256 greys in order, so that their bytes are their grey levels.
inline constexpr std::array<int, 2> kSharpScales{2, 3};

// The 256 greys, black first: the palette of every sharp drawing.
std::vector<std::uint32_t> greyPalette();

// Decodes every built-in picture once. A file that does not decode is a
// BmpError whose message starts with the file's name.
FramePictures loadFramePictures();

// The sharp drawing at `scale` of the built-in `picture`, decoded now from
// the bytes of `file`. A BmpError names the file when it does not decode,
// when it is not `scale` times the size of `picture`, or when its palette
// is not greyPalette().
PictureHandle decodeSharpDrawing(const std::string& file, std::span<const std::uint8_t> bytes,
                                 const PictureObject& picture, int scale);

// The sharp drawing at `scale`, one of kSharpScales, of the built-in
// `picture`, decoded now from its built-in file.
PictureHandle loadSharpDrawing(const PictureObject& picture, int scale);

}  // namespace velmora
