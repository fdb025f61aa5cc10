// SPDX-License-Identifier: MIT
#pragma once

// The views the propeller is shown from: the option button that
// chooses each, the display box it turns on and its three frames.

#include <array>
#include <string_view>

namespace velmora {

struct ViewEntry {
    std::string_view optionButton;                 // whose Value chooses this view
    std::string_view displayBox;                   // where the view turns
    std::array<std::string_view, 3> frameHolders;  // its frames, in the order shown
};

// In the order the option buttons are tested.
inline constexpr std::array<ViewEntry, 3> kViewTable{{
    {"Option1", "Picture4", {"Picture1", "Picture2", "Picture3"}},     // front
    {"Option2", "Picture5", {"Picture7", "Picture8", "Picture9"}},     // oblique
    {"Option3", "Picture6", {"Picture10", "Picture11", "Picture12"}},  // side
}};

}  // namespace velmora
