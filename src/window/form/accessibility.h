// SPDX-License-Identifier: MIT
#pragma once

// What screen readers are told of the window beyond Qt's defaults: the
// window is a frame whose controls come in reading order, the option
// buttons one named group, the picture boxes images, the title a heading,
// the labels text to be read and searched, and the notice a notification.

#include <QMetaObject>

namespace velmora {

// While it lives, Qt describes the window and its controls this way.
class AccessibleInterfaces {
public:
    // `windowClass` is the window's class; the controls are known by their
    // own.
    explicit AccessibleInterfaces(const QMetaObject& windowClass);
    ~AccessibleInterfaces();

    AccessibleInterfaces(const AccessibleInterfaces&) = delete;
    AccessibleInterfaces& operator=(const AccessibleInterfaces&) = delete;
};

}  // namespace velmora
