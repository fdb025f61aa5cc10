// SPDX-License-Identifier: MIT
#pragma once

// A command button whose caption wraps onto as many lines as its face
// needs, which QPushButton does not do by itself, and which a held Enter
// presses once.

#include <QPushButton>

namespace velmora {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace velmora
