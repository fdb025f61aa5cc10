// SPDX-License-Identifier: MIT
#include "viewer/pause.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Read through a volatile so the compiler cannot fold pow(i, -1) into 1 / i:
// each pass must really call the power function.
volatile double gExponent = -1.0;

// Stored through a volatile so the passes are not optimised away unread.
volatile double gScratch = 0.0;

}  // namespace

void evaluatePasses(std::int32_t first, std::int32_t last) {
    for (std::int32_t pass = first; pass <= last; ++pass) {
        gScratch = std::pow(static_cast<double>(pass), gExponent);
    }
}

void pauseFor(std::int32_t passes) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    gScratch = 1.0;
    // The passes run in groups between readings of the clock; after each
    // group the pause waits for the slot of its last pass to end. A group
    // that starts late, because the process was off its core, runs at full
    // speed and catches up.
    for (std::int32_t done = 0; done < passes;) {
        const std::int32_t last = done + std::min(kPassesPerClockReading, passes - done);
        evaluatePasses(done + 1, last);
        const Clock::time_point lastSlotEnd = start + last * kPassDuration;
        while (Clock::now() < lastSlotEnd) {
        }
        done = last;
    }
}

}  // namespace velmora
