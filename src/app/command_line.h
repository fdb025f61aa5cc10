// SPDX-License-Identifier: MIT
#pragma once

// What the command line can ask of the program before it opens a window.

#include <QString>
#include <optional>

namespace velmora {

// The lines --help prints above the options, the count of views taken from
// the view table.
QString helpDescription();

// Answers --help (-h) and --version (-v) on standard output and returns the
// exit status, 0; with neither, returns nothing and the window opens. Every
// other argument is Qt's own (-platform, -display, ...), left to it. Needs
// no display.
std::optional<int> answerCommandLine(int argc, char* argv[]);

}  // namespace velmora
