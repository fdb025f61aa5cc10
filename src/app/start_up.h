// SPDX-License-Identifier: MIT
#pragma once

// The program from start to end, on the QApplication that main made.

#include <functional>

#include "frames/built_in_pictures.h"
#include "window/form/main_window.h"

namespace velmora {

// Ends the program when no installed face can draw the window's texts.
inline constexpr int kNoFaceExitStatus = 1;

// Loads the pictures, shows the window and runs the event loop until the
// window is closed, returning the exit status. With no face to draw the
// texts, the program says so in one line and ends with kNoFaceExitStatus
// before any window shows. A failure while loading or building is reported
// as a run-time error, and ends the program with kRuntimeErrorExitStatus.
int runVelmora(const std::function<FramePictures()>& loadPictures, ClickHandlers handlers);

}  // namespace velmora
