// SPDX-License-Identifier: MIT
#pragma once

// The speed and view tables as the program must hold them: the one place
// the tests keep these facts. Every other test takes what it expects from
// the program's own tables, so a changed row is one edit here and one there.

#include <array>
#include <string_view>

namespace velmora::testing {

struct ExpectedSpeed {
    std::string_view listText;
    int delayFactor;
    std::string_view description;
};

inline constexpr std::array<ExpectedSpeed, 5> kExpectedSpeeds{{
    {"超低速", 4000, "騒音ほとんど無し，振動小"},
    {"低速", 3000, "騒音小，振動比較的小"},
    {"中速", 2000,
     "プロペラ鳴音（翼後縁からカルマン渦が発生し発生周期と翼の固有振動周期が同調するときの金属音）"
     "が発生することがある。"},
    {"高速", 1000, "騒音大。翼面，翼後縁からプロペラキャビテーションの発生することがある。"},
    {"超高速", 500, "騒音大。翼面，翼後縁からプロペラキャビテーションの発生することがある。"},
}};

struct ExpectedView {
    std::string_view optionButton;
    std::string_view displayBox;
    std::array<std::string_view, 3> frameHolders;
};

inline constexpr std::array<ExpectedView, 3> kExpectedViews{{
    {"Option1", "Picture4", {"Picture1", "Picture2", "Picture3"}},
    {"Option2", "Picture5", {"Picture7", "Picture8", "Picture9"}},
    {"Option3", "Picture6", {"Picture10", "Picture11", "Picture12"}},
}};

}  // namespace velmora::testing
