// SPDX-License-Identifier: MIT
// Writes the Debian packages of the faces the program draws with and does
// not carry, from the font table, as the package's dependencies name them:
//
//   velmora-font-packages OUT.txt

#include <fstream>

#include "window/look/font_faces.h"

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    std::ofstream out(argv[1], std::ios::binary);
    const char* separator = "";
    for (const velmora::FontFace& face : velmora::kFontFaces) {
        // A face built into the program needs nothing installed.
        if (!face.builtInFile.empty()) continue;
        out << separator << face.debianPackage;
        separator = ", ";
    }
    out << '\n';
    return out ? 0 : 1;
}
