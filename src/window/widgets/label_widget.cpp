// SPDX-License-Identifier: MIT
#include "window/widgets/label_widget.h"

#include <QAccessible>

#include "window/layout/qt_text.h"

namespace velmora {

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void LabelWidget::setCaption(std::string_view text) {
    const QString caption = toQString(text);
    const QString previous = this->text();
    setText(caption);
    setAccessibleName(caption);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, previous, caption);
        QAccessible::updateAccessibility(&changed);
    }
    emit captionSet(caption);
}

}  // namespace velmora
