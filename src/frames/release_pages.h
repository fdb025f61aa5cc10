// SPDX-License-Identifier: MIT
#pragma once

// Built-in bytes are read once, at start-up; afterwards their pages need not
// stay resident. They are part of the program's file, so giving them back
// loses nothing: read again, they would come back from the file.

#include <cstdint>
#include <span>

namespace velmora {

// Drops the whole pages inside `bytes` from the resident set. Nothing that
// is read from `bytes` afterwards changes; it is only read from the file
// again.
void releaseResidentPages(std::span<const std::uint8_t> bytes);

}  // namespace velmora
