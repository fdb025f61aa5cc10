// SPDX-License-Identifier: MIT
#pragma once

// What screen readers are told of the window beyond its captions, in the
// window's language. None of it is drawn.

#include <string_view>

#include "text/translatable.h"
#include "window/layout/layout_table.h"

namespace velmora {

// The window's one heading, its title: level 1, a level Qt 6.4 passes on
// to no screen reader.
inline constexpr std::string_view kHeadingLabel = "Label2";

constexpr bool isTitle(std::string_view name) {
    for (std::size_t i = 0; i < kControlLayout.size(); ++i) {
        if (kControlLayout[i].name == name) {
            return kControlLayout[i].kind == ControlKind::Label &&
                   kControlSettings[i].font == &kTitleFont;
        }
    }
    return false;
}
static_assert(isTitle(kHeadingLabel), "the heading must be the label drawn in the title's font");

// What a list box holds: nothing; or %1 items, %2 their names one after the
// other.
inline constexpr std::string_view kListEmpty = TRANSLATABLE("velmora", "項目はありません");
inline constexpr std::string_view kListHolds = TRANSLATABLE("velmora", "%1項目（%2）");
inline constexpr std::string_view kItemSeparator = TRANSLATABLE("velmora", "、");
// Told when a click has changed a list: %1 its name, %2 what it now holds.
inline constexpr std::string_view kListNotice = TRANSLATABLE("velmora", "%1：%2");

// The option buttons' group, and a button's place in it: %1 the number of
// buttons, %2 its place from 1.
inline constexpr std::string_view kViewGroupName = TRANSLATABLE("velmora", "見る方向");
inline constexpr std::string_view kPlaceInGroup = TRANSLATABLE("velmora", "%1つのうち%2番目");

}  // namespace velmora
