// SPDX-License-Identifier: MIT
#include "window/widgets/command_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace velmora {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    // Enter presses the command button that has the focus.
    setAutoDefault(true);
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the face and the focus frame; the caption is drawn
    // here, wrapped and centred.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                         caption, QPalette::ButtonText);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // QPushButton clicks on every press of Enter, and a held key repeats its
    // press: a held Enter would queue a run for each repeat behind the run
    // that blocks the window. Space clicks on its release, once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->isAutoRepeat()) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace velmora
