// SPDX-License-Identifier: MIT
#pragma once

// The icon of stacked window pages, at the sizes window systems ask for.

#include <QIcon>

namespace velmora {

// Made from the built-in raw pixels: no image reader, and so none of Qt's
// image plugins, is loaded for it.
QIcon builtInWindowIcon();

}  // namespace velmora
