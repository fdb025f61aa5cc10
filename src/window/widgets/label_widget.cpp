// SPDX-License-Identifier: MIT
#include "window/widgets/label_widget.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

#include "text/translation.h"
#include "window/layout/qt_text.h"

namespace velmora {

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void LabelWidget::setCaption(std::string_view text) {
    const QString caption = translated(text);
    const QString previous = this->text();
    translatedCaption_ = caption != toQString(text);
    setText(caption);
    setAccessibleName(caption);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, previous, caption);
        QAccessible::updateAccessibility(&changed);
    }
    emit captionSet(caption);
}

// A label's line starts at its top, so letters that hang below the baseline,
// as Latin ones do in the title's tall face, would be cut off at its bottom.
// A translated caption on one line is drawn raised until its ink is centred
// in the label, at most until it touches the top; the window's own captions
// are drawn by QLabel as they always were.
void LabelWidget::paintEvent(QPaintEvent* event) {
    const QFontMetrics metrics = fontMetrics();
    const QRect ink = metrics.tightBoundingRect(text()).translated(0, metrics.ascent());
    if (!translatedCaption_ || metrics.horizontalAdvance(text()) > width() ||
        ink.bottom() < height()) {
        QLabel::paintEvent(event);
        return;
    }
    const int raise = std::min(ink.top(), ink.center().y() - height() / 2);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPoint(0, metrics.ascent() - raise), text());
}

}  // namespace velmora
