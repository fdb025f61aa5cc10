// SPDX-License-Identifier: MIT
// Prints the speed table, one row a line, "list text<TAB>description<TAB>
// frame period in ms", so the scripts compare the window with the program's
// own texts and time its runs by the program's own pace.

#include <chrono>
#include <cstdio>

#include "viewer/animation_run.h"
#include "viewer/speed_table.h"

int main() {
    for (const velmora::SpeedEntry& speed : velmora::kSpeedTable) {
        // A frame stays for its pause, as drawing it takes next to no time.
        const std::chrono::duration<double, std::milli> period =
            velmora::passesAfterFrame(speed.delayFactor) * velmora::kPassDuration;
        std::printf("%.*s\t%.*s\t%.1f\n", static_cast<int>(speed.listText.size()),
                    speed.listText.data(), static_cast<int>(speed.description.size()),
                    speed.description.data(), period.count());
    }
}
