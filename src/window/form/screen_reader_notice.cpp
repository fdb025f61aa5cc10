// SPDX-License-Identifier: MIT
#include "window/form/screen_reader_notice.h"

#include <QAccessible>

namespace velmora {

ScreenReaderNotice::ScreenReaderNotice(QObject* parent) : QObject(parent) {}

void ScreenReaderNotice::tell(const QString& text) {
    waiting_ = text;
    if (!posted_) {
        posted_ = true;
        QMetaObject::invokeMethod(this, &ScreenReaderNotice::show, Qt::QueuedConnection);
    }
}

// The text is the name of the label within the notification: renamed
// first, so that a screen reader which keeps names does not read the last
// notice's; then the notification appears.
void ScreenReaderNotice::show() {
    posted_ = false;
    if (waiting_.isEmpty()) {
        return;
    }
    text_ = waiting_;
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(this);
    if (notification != nullptr && notification->childCount() > 0) {
        QAccessibleEvent renamed(notification->child(0), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace velmora
