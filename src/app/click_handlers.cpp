// SPDX-License-Identifier: MIT
#include "app/click_handlers.h"

#include "viewer/animation_run.h"
#include "viewer/pause.h"
#include "viewer/speed_table.h"

namespace velmora {

// The lambdas are braced in ClickHandlers' member order, so the first fills its first member and
// the second its second; each passes on the Form it is given.
ClickHandlers programClickHandlers() {
    return {
        [](Form& form) { cmdGo_Click(form); },
        [](Form& form) { command1_Click(form, pauseFor); },
    };
}

}  // namespace velmora
