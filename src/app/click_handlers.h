// SPDX-License-Identifier: MIT
#pragma once

// The program's own handlers for the window's two buttons.

#include "window/form/main_window.h"

namespace velmora {

// cmdGo_Click and command1_Click, the latter pausing with pauseFor.
ClickHandlers programClickHandlers();

}  // namespace velmora
