// SPDX-License-Identifier: MIT
#pragma once

// The two Japanese font families the window asks for exist only on Windows.
// Each is drawn by a free face from Debian of the same kind of letter, asked
// for by that face's own name: a family Qt has to substitute makes it build
// its fallback lists twice for every font it loads.

#include <QFont>
#include <QString>
#include <array>
#include <optional>
#include <string>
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

// The faces that draw the requested families on this machine, each looked
// for when first asked for and kept, so a missing one is reported once.
class ResolvedFonts {
public:
    // The font that draws `requested` at `points`. With the face installed,
    // under any of its names, it is that face; without it, the installed
    // fallback that keeps every text of that family inside its control at
    // the largest size, or else any installed face of Japanese that draws
    // every character of those texts. A missing face is reported on
    // standard error.
    QFont font(std::string_view requested, int points, bool bold);

    // The line to end the program with, naming what to install, when no
    // installed face draws the texts of one of the families; nothing when
    // every family has a face.
    std::optional<std::string> textsWithoutAFace();

    struct Resolution {
        QString family;      // empty when no installed face draws the texts
        double scale = 1.0;  // of every size asked for in the requested family
        bool faceInstalled = true;
    };

private:
    const Resolution& resolution(std::size_t row);

    std::array<std::optional<Resolution>, kFontFaces.size()> resolutions_;
};

// The program's own ResolvedFonts, which its window draws with; a test that
// needs the faces looked for afresh makes a ResolvedFonts of its own.
ResolvedFonts& programFonts();

}  // namespace velmora
