// SPDX-License-Identifier: MIT
#pragma once

// A count as an English word, for the texts that say how many views or
// speeds the program has: written from the tables, they cannot fall behind.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::array<std::string_view, 13> kCountWords{
    "no",    "one",   "two",  "three", "four",   "five",  "six",
    "seven", "eight", "nine", "ten",   "eleven", "twelve"};

// "three" for 3; a larger count in digits.
inline std::string countInWords(std::size_t count) {
    if (count < kCountWords.size()) {
        return std::string(kCountWords[count]);
    }
    return std::to_string(count);
}

}  // namespace velmora
