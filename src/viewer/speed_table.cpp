// SPDX-License-Identifier: MIT
#include "viewer/speed_table.h"

#include <string>

namespace velmora {

void cmdGo_Click(Form& form) {
    ListBox& list = form.listBox("List1");
    // Cleared first, so a second click leaves five items rather than ten, with none selected.
    list.Clear();
    for (const SpeedEntry& speed : kSpeedTable) {
        list.AddItem(speed.listText);
    }
}

std::optional<std::int16_t> resolveSelectedSpeed(Form& form) {
    ListBox& list = form.listBox("List1");
    const int index = list.ListIndex();
    // Nothing selected: Label3 keeps its caption.
    if (index == -1) {
        return std::nullopt;  // no selected text equals none of the names
    }
    const std::string selected = list.List(index);
    for (const SpeedEntry& speed : kSpeedTable) {
        // Exact comparison, first match wins; a selected text that equals no name falls through,
        // returning no value and leaving Label3 untouched.
        if (selected == speed.listText) {
            form.label("Label3").setCaption(speed.description);
            return speed.delayFactor;
        }
    }
    return std::nullopt;
}

}  // namespace velmora
