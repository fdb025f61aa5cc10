// SPDX-License-Identifier: MIT
// Prints the option button of each view, one a line in the view table's
// order, so the scripts choose every view the program has.

#include <cstdio>

#include "viewer/view_table.h"

int main() {
    for (const velmora::ViewEntry& view : velmora::kViewTable)
        std::printf("%.*s\n", static_cast<int>(view.optionButton.size()), view.optionButton.data());
}
