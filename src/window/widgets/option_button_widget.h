// SPDX-License-Identifier: MIT
#pragma once

// An option button; the window's option buttons are one group. A click
// anywhere in the button's rectangle chooses it, not only on its circle
// and caption.

#include <QRadioButton>

#include "viewer/controls.h"

namespace velmora {

class OptionButtonWidget : public QRadioButton, public OptionButton {
    Q_OBJECT
public:
    explicit OptionButtonWidget(QWidget* parent) : QRadioButton(parent) {}

    bool Value() const override { return isChecked(); }

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace velmora
