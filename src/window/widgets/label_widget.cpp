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
    placeTranslatedInk();
    setAccessibleName(caption);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, previous, caption);
        QAccessible::updateAccessibility(&changed);
    }
    emit captionSet(caption);
}

void LabelWidget::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    placeTranslatedInk();
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    if (raise_ == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPoint(0, fontMetrics().ascent() - raise_), text());
}

// A label's line starts at its top, so letters that hang below the baseline,
// as Latin ones do in the title's tall face, would be cut off at its bottom.
// A translated caption on one line is raised until its ink is centred in
// the label, at most until it touches the top; the window's own captions
// sit as they were drawn.
void LabelWidget::placeTranslatedInk() {
    const QFontMetrics metrics(font());
    raise_ = 0;
    if (translatedCaption_ && metrics.horizontalAdvance(text()) <= width()) {
        const QRect ink = metrics.tightBoundingRect(text()).translated(0, metrics.ascent());
        if (ink.bottom() >= height()) {
            raise_ = std::min(ink.top(), ink.center().y() - height() / 2);
        }
    }
}

}  // namespace velmora
