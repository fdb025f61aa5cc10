// SPDX-License-Identifier: MIT
#pragma once

// The propeller turning: command1_Click resolves the speed, finds the chosen
// view and plays its three frames eight times over on the view's display box.

#include <cstdint>
#include <functional>

#include "viewer/controls.h"
#include "viewer/pause.h"
#include "viewer/view_table.h"

namespace velmora {

inline constexpr int kCyclesPerRun = 8;
inline constexpr std::int32_t kPassesPerDelayUnit = 100;

// The busy-wait passes after each frame of a run at a speed's delay factor.
constexpr std::int32_t passesAfterFrame(std::int16_t delayFactor) {
    return std::int32_t{delayFactor} * kPassesPerDelayUnit;
}

// Spends `passes` busy-wait passes after a frame. The program passes
// pauseFor; tests pass a recorder.
using Pause = std::function<void(std::int32_t passes)>;

// Click handler of Command1.
void command1_Click(Form& form, const Pause& pause);

}  // namespace velmora
