// SPDX-License-Identifier: MIT
// Prints where the window's controls are, in the window's own pixels, one a
// line, "name<TAB>left top width height", and first the window itself as
// "window<TAB>0 0 width height", so the scripts and benchmarks click and
// look where the program's layout table puts each control.

#include <cstdio>

#include "window/layout/layout_table.h"

int main() {
    using namespace velmora;
    std::printf("window\t0 0 %d %d\n", twipsToPixels(kWindowSettings.clientWidth),
                twipsToPixels(kWindowSettings.clientHeight));
    for (const ControlLayout& control : kControlLayout)
        std::printf("%.*s\t%d %d %d %d\n", static_cast<int>(control.name.size()),
                    control.name.data(), twipsToPixels(control.left), twipsToPixels(control.top),
                    twipsToPixels(control.width), twipsToPixels(control.height));
}
