// SPDX-License-Identifier: MIT
// Writes every character the window draws in the title's font, from the
// layout table, and the name of the face that draws it, from the font
// table, so the built-in title face follows a caption or a face changed
// there:
//
//   velmora-title-text TEXT.txt FACE.txt

#include <fstream>

#include "window/layout/layout_table.h"
#include "window/look/font_faces.h"

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    std::ofstream text(argv[1], std::ios::binary);
    for (const velmora::ControlSettings& control : velmora::kControlSettings) {
        if (control.font != nullptr && control.font->family == velmora::kTitleFont.family) {
            text << control.caption;
        }
    }
    text << '\n';
    std::ofstream face(argv[2], std::ios::binary);
    face << velmora::fontFaceFor(velmora::kTitleFont.family).face << '\n';
    return text && face ? 0 : 1;
}
