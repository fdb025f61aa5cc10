// SPDX-License-Identifier: MIT
#pragma once

// Standard input, output and error kept open before anything else is.

namespace velmora {

// Opens /dev/null on each of file descriptors 0, 1 and 2 that is closed.
// Started with one closed, the program would hand that number to the first
// file it opens, the connection to the display server among them, and a
// line written to standard error would then go into that connection.
void keepStandardStreamsOpen();

}  // namespace velmora
