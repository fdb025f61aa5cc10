// SPDX-License-Identifier: MIT
#include "frames/release_pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace velmora {

void releaseResidentPages(std::span<const std::uint8_t> bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + bytes.size()) / page * page;
    if (first < end) {
        // Only whole pages: the bytes around them may belong to other data.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
}

}  // namespace velmora
