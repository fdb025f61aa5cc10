// SPDX-License-Identifier: MIT
#include "window/widgets/option_group.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "window/widgets/option_button_widget.h"

namespace velmora {

namespace {

// +1 for the next button, -1 for the previous one, 0 for any other key.
int stepFor(const QKeyEvent& key) {
    // Any modifier other than the keypad flag leaves the key to Qt, so Shift+arrow or Ctrl+arrow
    // is not taken.
    if (key.modifiers() & ~Qt::KeypadModifier) {
        return 0;
    }
    switch (key.key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            return 1;
        case Qt::Key_Left:
        case Qt::Key_Up:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

// The group does not own the buttons; as their event filter it sees each key press before the
// button does.
OptionGroup::OptionGroup(std::vector<OptionButtonWidget*> buttons, QString name, QObject* parent)
    : QObject(parent), buttons_(std::move(buttons)), name_(std::move(name)) {
    for (OptionButtonWidget* button : buttons_) {
        button->installEventFilter(this);
    }
}

bool OptionGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int step = stepFor(static_cast<const QKeyEvent&>(*event));
    const auto here = std::ranges::find(buttons_, watched);
    if (step == 0 || here == buttons_.end()) {
        return false;
    }
    const auto count = static_cast<std::ptrdiff_t>(buttons_.size());
    // Adding count keeps the sum non-negative so % wraps: with three buttons, step -1 from index 0
    // gives (0 - 1 + 3) % 3 = 2, the last button.
    const std::ptrdiff_t next = ((here - buttons_.begin()) + step + count) % count;
    OptionButtonWidget* chosen = buttons_[static_cast<std::size_t>(next)];
    chosen->setFocus(Qt::OtherFocusReason);
    chosen->setChecked(true);
    // Consumed, so Qt's own arrow handling does not move the focus a second time.
    return true;
}

}  // namespace velmora
