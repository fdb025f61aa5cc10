// SPDX-License-Identifier: MIT
// How long the real pause after one frame lasts at each speed, against the
// 444 ns a pass it is meant to last, and what a pass costs of its slot: the
// power, and its share of a clock reading. Prints figures; passes or fails
// nothing.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "viewer/animation_run.h"
#include "viewer/pause.h"
#include "viewer/speed_table.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;
using Ns = std::chrono::duration<double, std::nano>;

constexpr int kRepeats = 15;

// The median of kRepeats timings of `work`, in nanoseconds.
double medianNs(const std::function<void()>& work) {
    std::vector<double> ns;
    for (int i = 0; i < kRepeats; ++i) {
        const Clock::time_point start = Clock::now();
        work();
        ns.push_back(Ns(Clock::now() - start).count());
    }
    std::nth_element(ns.begin(), ns.begin() + kRepeats / 2, ns.end());
    return ns[kRepeats / 2];
}

void readTheClock(int times) {
    for (int i = 0; i < times; ++i) {
        [[maybe_unused]] volatile Clock::rep reading = Clock::now().time_since_epoch().count();
    }
}

}  // namespace

int main() {
    double maxDeviation = 0.0;
    double slowestDeviation = 0.0;
    for (const velmora::SpeedEntry& speed : velmora::kSpeedTable) {
        const std::int32_t passes = velmora::passesAfterFrame(speed.delayFactor);
        const double nominal = Ms(passes * velmora::kPassDuration).count();
        const double median = Ms(Ns(medianNs([=] { velmora::pauseFor(passes); }))).count();
        const double ratio = median / nominal;
        const double deviation = std::abs(ratio - 1.0) * 100.0;
        maxDeviation = std::max(maxDeviation, deviation);
        if (&speed == &velmora::kSpeedTable[0]) slowestDeviation = deviation;
        std::printf("speed=%.*s passes=%d nominal_ms=%.1f median_ms=%.1f ratio=%.3f\n",
                    static_cast<int>(speed.listText.size()), speed.listText.data(), passes, nominal,
                    median, ratio);
    }
    std::printf("slowest_deviation_pct=%.2f max_deviation_pct=%.1f\n", slowestDeviation,
                maxDeviation);

    // The slowest speed's passes with no waiting, and as many clock readings.
    const std::int32_t passes = velmora::passesAfterFrame(velmora::kSpeedTable[0].delayFactor);
    const double powerNs = medianNs([=] { velmora::evaluatePasses(1, passes); }) / passes;
    const double readingNs = medianNs([=] { readTheClock(passes); }) / passes;
    const double passNs = powerNs + readingNs / velmora::kPassesPerClockReading;
    const double slotNs = Ns(velmora::kPassDuration).count();
    std::printf("power_ns=%.1f clock_reading_ns=%.1f pass_ns=%.1f slot_ns=%.0f room_pct=%.0f\n",
                powerNs, readingNs, passNs, slotNs, 100.0 * (1.0 - passNs / slotNs));
}
