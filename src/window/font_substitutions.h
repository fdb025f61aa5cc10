// SPDX-License-Identifier: MIT
#pragma once

// The two Japanese font families the window asks for exist only on Windows.
// Each is drawn by a free face from Debian of the same kind of letter, asked
// for by that face's own name: a family Qt has to substitute makes it build
// its fallback lists twice for every font it loads.

#include <QFont>
#include <array>
#include <string_view>

namespace velmora {

inline constexpr std::string_view kGothicFamily = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kPopFamily = "HGP創英角ﾎﾟｯﾌﾟ体";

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

// The font that draws `requested` at `points` on this machine. With the
// face installed it is that face; without it, the first
// installed fallback at the largest size that keeps every text of that
// family inside its control. A missing face is reported on standard error,
// once.
QFont resolvedFont(std::string_view requested, int points, bool bold);

// Maps the requested families to the faces that draw them, for code that
// asks for a family by its requested name; calling it again changes nothing.
void installFontSubstitutions();

}  // namespace velmora
