// SPDX-License-Identifier: MIT
#pragma once

// The busy-wait between two frames of a run.

#include <chrono>
#include <cstdint>

namespace velmora {

// How long one pass lasts. The slowest machine this runs on does a pass in
// well under this, so the pace is the same everywhere: at 444 ns the
// fastest speed shows a frame every 22.2 ms, which turns the nine-frame
// revolution at the 300 rpm that Label6 promises (a tenth of 3000 rpm).
inline constexpr std::chrono::nanoseconds kPassDuration{444};

// How many passes run between two readings of the clock. A reading costs
// about as much as a pass, and several times that on a busy machine or in a
// sanitized build; shared by 64 passes it is a small part of their slots.
inline constexpr std::int32_t kPassesPerClockReading = 64;

// Evaluates `passes` powers of the pass counter and -1, pass k done by the
// end of its slot, k × 444 ns after the pause began on the steady clock, and
// returns after the last slot. Zero or fewer passes return at once.
void pauseFor(std::int32_t passes);

// The work of passes `first` to `last` with no waiting: what a pass costs,
// for the benchmark that weighs it against its slot.
void evaluatePasses(std::int32_t first, std::int32_t last);

}  // namespace velmora
