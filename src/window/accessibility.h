// SPDX-License-Identifier: MIT
#pragma once

// What screen readers are told of the window beyond Qt's defaults: the
// window is a frame whose controls come in reading order, the picture boxes
// are images, and the labels offer their text to be read and searched.

namespace velmora {

// Registers the window's accessible interfaces with Qt; calling it again
// changes nothing.
void installAccessibleInterfaces();

}  // namespace velmora
