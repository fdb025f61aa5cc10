// SPDX-License-Identifier: MIT
#pragma once

// The two Japanese font families the window asks for exist only on Windows.
// Each is drawn by a free face from Debian of the same kind of letter, asked
// for by that face's own name: a family Qt has to substitute makes it build
// its fallback lists twice for every font it loads. The table has no Qt in
// it, so the build's own tools read it too.

#include <array>
#include <stdexcept>
#include <string_view>

#include "window/layout/layout_table.h"

namespace velmora {

struct FontFace {
    std::string_view requested;                 // the family the window asks for
    std::string_view face;                      // the face that draws it
    std::string_view debianPackage;             // where that face comes from
    std::array<std::string_view, 3> fallbacks;  // tried in this order when it is missing
    // A cut of the face built into the program, holding just the characters
    // drawn in it; empty when the installed face is used.
    std::string_view builtInFile;
};

inline constexpr std::array<FontFace, 2> kFontFaces{{
    // IPAPGothic is drawn to the same widths as the requested family.
    {kGothicFamily,
     "IPAPGothic",
     "fonts-ipafont-gothic",
     {"Noto Sans CJK JP", "IPAGothic", "VL PGothic"},
     ""},
    // A rounded pop display face for the title: the title's characters of
    // Reggae One (fonts-reggae, needed only to build), under a name of their
    // own.
    {kPopFamily,
     "Reggae One Title",
     "fonts-reggae",
     {"Noto Sans CJK JP", "IPAPGothic", "IPAGothic"},
     ":/fonts/velmora-title.ttf"},
}};

// The row of the face that draws `family`; used in a constant, a family no
// row draws stops the build.
constexpr const FontFace& fontFaceFor(std::string_view family) {
    for (const FontFace& face : kFontFaces)
        if (face.requested == family) return face;
    throw std::invalid_argument("no face in kFontFaces draws that family");
}

}  // namespace velmora
