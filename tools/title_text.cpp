// SPDX-License-Identifier: MIT
// Writes every character the window draws in the title's font, from the
// layout table, so the built-in title face follows a caption change:
//
//   velmora-title-text OUT.txt

#include <fstream>

#include "window/layout/layout_table.h"

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    std::ofstream out(argv[1], std::ios::binary);
    for (const velmora::ControlSettings& control : velmora::kControlSettings) {
        if (control.font != nullptr && control.font->family == velmora::kTitleFont.family) {
            out << control.caption;
        }
    }
    out << '\n';
    return out ? 0 : 1;
}
