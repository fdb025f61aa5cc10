// SPDX-License-Identifier: MIT
#pragma once

// The window's option buttons as one group for the keyboard: the arrow keys
// choose the next or the previous button in the group's own order, wrapping
// at the ends. Qt moves by the buttons' places on screen instead, and misses
// a button that is lower or shorter than its neighbours. Screen readers meet
// the group too, by its name, with its buttons in the same order.

#include <QObject>
#include <QString>
#include <vector>

namespace velmora {

class OptionButtonWidget;

class OptionGroup : public QObject {
    Q_OBJECT
public:
    // `buttons` in the group's order; the group watches their keys.
    OptionGroup(std::vector<OptionButtonWidget*> buttons, QString name, QObject* parent);

    const std::vector<OptionButtonWidget*>& buttons() const { return buttons_; }
    const QString& name() const { return name_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<OptionButtonWidget*> buttons_;
    QString name_;
};

}  // namespace velmora
