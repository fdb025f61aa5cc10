// SPDX-License-Identifier: MIT
#pragma once

// Which installed face draws each of the window's font families on this
// machine (font_faces.h), and the fallback where one is missing.

#include <QFont>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "window/layout/layout_table.h"
#include "window/look/font_faces.h"

namespace velmora {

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
