// SPDX-License-Identifier: MIT
// Prints the speed table, one row a line, "list text<TAB>description<TAB>
// frame period in ms", so the scripts compare the window with the program's
// own texts and time its runs by the program's own pace. With a language,
// as LANGUAGE names it, the texts are that language's, as the window shows
// them.
//   speed_texts [LANGUAGE]

#include <chrono>
#include <cstdio>

#include "text/translation.h"
#include "viewer/animation_run.h"
#include "viewer/speed_table.h"

int main(int argc, char* argv[]) {
    if (argc > 1) {
        velmora::chooseLanguage({QString::fromLocal8Bit(argv[1])});
    }
    for (const velmora::SpeedEntry& speed : velmora::kSpeedTable) {
        // A frame stays for its pause, as drawing it takes next to no time.
        const std::chrono::duration<double, std::milli> period =
            velmora::passesAfterFrame(speed.delayFactor) * velmora::kPassDuration;
        std::printf("%s\t%s\t%.1f\n", velmora::translated(speed.listText).toUtf8().constData(),
                    velmora::translated(speed.description).toUtf8().constData(), period.count());
    }
}
