// SPDX-License-Identifier: MIT
// The handlers find the views' controls by name at run time; a view whose
// option button, display box or frame holder the layout does not build, or
// builds as another kind, stops the build here instead.

#include <string_view>

#include "viewer/view_table.h"
#include "window/layout/layout_table.h"

namespace velmora {
namespace {

constexpr bool laidOut(std::string_view name, ControlKind kind) {
    for (const ControlLayout& control : kControlLayout) {
        if (control.name == name) return control.kind == kind;
    }
    return false;
}

constexpr bool everyViewIsLaidOut() {
    for (const ViewEntry& view : kViewTable) {
        if (!laidOut(view.optionButton, ControlKind::OptionButton) ||
            !laidOut(view.displayBox, ControlKind::PictureBox))
            return false;
        for (const std::string_view holder : view.frameHolders) {
            if (!laidOut(holder, ControlKind::PictureBox)) return false;
        }
    }
    return true;
}

static_assert(everyViewIsLaidOut(),
              "every option button, display box and frame holder of kViewTable must be a "
              "control of its kind in kControlLayout");

}  // namespace
}  // namespace velmora
