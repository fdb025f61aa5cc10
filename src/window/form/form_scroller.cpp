// SPDX-License-Identifier: MIT
#include "window/form/form_scroller.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace velmora {

namespace {

// One step of an arrow of a scroll bar, as a line of the window's text.
constexpr int kScrollStep = 20;

}  // namespace

NeededBars barsNeeded(QSize form, QSize client, int extent) {
    NeededBars bars;
    bars.down = form.height() > client.height();
    bars.across = form.width() > client.width() - (bars.down ? extent : 0);
    bars.down = bars.down || (bars.across && form.height() > client.height() - extent);
    return bars;
}

FormScroller::FormScroller(QWidget& window, QSize formSize)
    : QObject(&window),
      window_(window),
      formSize_(formSize),
      horizontal_(new QScrollBar(Qt::Horizontal, &window)),
      vertical_(new QScrollBar(Qt::Vertical, &window)),
      corner_(new QWidget(&window)) {
    corner_->setAutoFillBackground(true);
    for (QWidget* part :
         {static_cast<QWidget*>(horizontal_), static_cast<QWidget*>(vertical_), corner_}) {
        // The bars are the mouse's, and the wheel's: Tab passes over them to
        // the controls, as before.
        part->setFocusPolicy(Qt::NoFocus);
        part->hide();
        part->raise();
    }
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setSingleStep(kScrollStep);
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { scrollTo(QPoint(horizontal_->value(), vertical_->value())); });
    }
    window_.installEventFilter(this);
    fitBars();
}

int FormScroller::barExtent() const {
    return window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
}

// Each bar shown starts where the view ends.
QRect FormScroller::visibleArea() const {
    return QRect(0, 0, vertical_->isHidden() ? window_.width() : vertical_->x(),
                 horizontal_->isHidden() ? window_.height() : horizontal_->y());
}

void FormScroller::showWhole(QRect area) {
    const QRect onForm = area.translated(offset_);
    const QSize visible = visibleArea().size();
    showAlong(*horizontal_, onForm.left(), onForm.right(), visible.width());
    showAlong(*vertical_, onForm.top(), onForm.bottom(), visible.height());
}

// Far enough to show the far edge, then back to the near edge, which wins
// where the area is longer than the view. Where the area shows whole at
// the very start or end of the form, the view goes all the way there, so
// the texts about it (the title above cmdGo, the note above the frame
// holders) come into view with it.
void FormScroller::showAlong(QScrollBar& bar, int from, int to, int length) {
    const int now = bar.value();
    int wanted = now;
    if (to >= wanted + length) wanted = to - length + 1;
    if (from < wanted) wanted = from;
    if (wanted < now && to < length) wanted = bar.minimum();
    if (wanted > now && from >= bar.maximum()) wanted = bar.maximum();
    bar.setValue(wanted);
}

bool FormScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::StyleChange) {
        fitBars();
    } else if (event->type() == QEvent::KeyPress) {
        // Page Up and Page Down that no control took turn the view a page,
        // as in any scrolled view, for the texts that take no focus.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && !vertical_->isHidden() &&
            (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
            vertical_->triggerAction(key->key() == Qt::Key_PageUp
                                         ? QAbstractSlider::SliderPageStepSub
                                         : QAbstractSlider::SliderPageStepAdd);
            return true;
        }
    } else if (event->type() == QEvent::Wheel) {
        // A turn of the wheel that no control took scrolls the view: along
        // the wheel's own axis, or across where the form fits from top to
        // bottom.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const bool across = wheel->angleDelta().y() == 0 || vertical_->isHidden();
        QScrollBar* bar = across ? horizontal_ : vertical_;
        if (!bar->isHidden()) {
            QCoreApplication::sendEvent(bar, event);
            return true;
        }
    }
    return false;
}

// The bars a window of this size needs, along its edges.
void FormScroller::fitBars() {
    const QSize size = window_.size();
    const int extent = barExtent();
    const auto [across, down] = barsNeeded(formSize_, size, extent);

    const QSize visible(size.width() - (down ? extent : 0), size.height() - (across ? extent : 0));
    horizontal_->setGeometry(0, visible.height(), visible.width(), extent);
    vertical_->setGeometry(visible.width(), 0, extent, visible.height());
    corner_->setGeometry(visible.width(), visible.height(), extent, extent);
    horizontal_->setVisible(across);
    vertical_->setVisible(down);
    corner_->setVisible(across && down);

    horizontal_->setPageStep(visible.width());
    vertical_->setPageStep(visible.height());
    // A shorter range takes the value with it, and so the view.
    horizontal_->setRange(0, std::max(0, formSize_.width() - visible.width()));
    vertical_->setRange(0, std::max(0, formSize_.height() - visible.height()));
}

// Moves every control by the same step, so the form's layout holds; the
// window repaints what they uncover.
void FormScroller::scrollTo(QPoint offset) {
    const QPoint step = offset_ - offset;
    if (step.isNull()) {
        return;
    }
    offset_ = offset;
    for (QWidget* control : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != horizontal_ && control != vertical_ && control != corner_ &&
            !control->isWindow()) {
            control->move(control->pos() + step);
        }
    }
    // The ground too: the marks the window draws around its smallest
    // controls move with them.
    window_.update();
}

}  // namespace velmora
