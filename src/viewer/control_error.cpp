// SPDX-License-Identifier: MIT
#include <utility>

#include "viewer/controls.h"

namespace velmora {

// what() reads "control.operation: cause", such as "List1.Clear: " and the cause; the three parts
// are also kept apart.
ControlError::ControlError(std::string control, std::string operation, std::string cause)
    : std::runtime_error(control + "." + operation + ": " + cause),
      control_(std::move(control)),
      operation_(std::move(operation)),
      cause_(std::move(cause)) {}

}  // namespace velmora
