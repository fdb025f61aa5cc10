// SPDX-License-Identifier: MIT
#include "window/form/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

#include "text/translation.h"
#include "window/form/form_scroller.h"
#include "window/form/runtime_error_report.h"
#include "window/form/screen_reader_notice.h"
#include "window/layout/layout_table.h"
#include "window/layout/qt_text.h"
#include "window/layout/screen_reader_texts.h"
#include "window/look/font_substitutions.h"
#include "window/look/system_colours.h"
#include "window/look/window_icon.h"
#include "window/widgets/command_button.h"
#include "window/widgets/label_widget.h"
#include "window/widgets/list_box_widget.h"
#include "window/widgets/option_button_widget.h"
#include "window/widgets/option_group.h"
#include "window/widgets/picture_box_widget.h"

namespace velmora {

namespace {

QFont toQFont(const ControlFont& wanted) {
    return programFonts().font(wanted.family, wanted.points, wanted.bold);
}

QWidget* widgetOf(const auto& control) {
    return std::visit([](auto* widget) -> QWidget* { return widget; }, control);
}

}  // namespace

MainWindow::MainWindow(const FramePictures& pictures, ClickHandlers handlers)
    : handlers_(std::move(handlers)) {
    setObjectName(toQString(kWindowSettings.caption));
    setWindowTitle(toQString(kWindowSettings.caption));
    setWindowIcon(builtInWindowIcon());
    const QSize formSize(twipsToPixels(kWindowSettings.clientWidth),
                         twipsToPixels(kWindowSettings.clientHeight));
    resize(formSize);
    setFont(toQFont(*kWindowSettings.font));
    setAutoFillBackground(true);

    buildControls();
    scroller_ = new FormScroller(*this, formSize);
    applySystemColours();
    wireClicks();
    wireNotices();
    for (const auto& [name, picture] : pictures) {
        pictureBox(name).setPicture(picture);
    }
    cmdGo_->setFocus();
}

MainWindow::~MainWindow() {
    // Destroying the controls moves the focus, and by then this is no
    // longer a MainWindow to follow it.
    disconnect(focusWatch_);
}

void MainWindow::buildControls() {
    for (std::size_t i = 0; i < kControlLayout.size(); ++i) {
        const ControlLayout& layout = kControlLayout[i];
        const ControlSettings& settings = kControlSettings[i];
        const QString caption = translated(settings.caption);

        Control control;
        switch (layout.kind) {
            case ControlKind::PictureBox:
                control = new PictureBoxWidget(this, boxes_);
                break;
            case ControlKind::OptionButton: {
                auto* option = new OptionButtonWidget(this);
                option->setText(caption);
                control = option;
                break;
            }
            case ControlKind::CommandButton: {
                auto* button = new CommandButton(this);
                button->setText(caption);
                control = button;
                break;
            }
            case ControlKind::ListBox:
                control = new ListBoxWidget(this);
                break;
            case ControlKind::Label: {
                auto* label = new LabelWidget(this);
                label->setCaption(settings.caption);
                // Labels lie beneath the other controls, so the frame holder
                // Picture12 shows over Label5's last row.
                label->lower();
                control = label;
                break;
            }
        }

        QWidget* widget = widgetOf(control);
        widget->setObjectName(toQString(layout.name));
        widget->setGeometry(twipsToPixels(layout.left), twipsToPixels(layout.top),
                            twipsToPixels(layout.width), twipsToPixels(layout.height));
        widget->setAccessibleName(settings.caption.empty() ? translated(settings.accessibleName)
                                                           : caption);
        if (settings.font != nullptr) {
            widget->setFont(toQFont(*settings.font));
        }
        widget->setAutoFillBackground(settings.backColour != kNoColour);
        widget->installEventFilter(this);
        controls_.emplace(std::string(layout.name), control);
    }

    std::vector<const ControlLayout*> tabOrder;
    for (const ControlLayout& layout : kControlLayout) {
        if (layout.kind != ControlKind::Label) {
            tabOrder.push_back(&layout);
        }
    }
    std::ranges::sort(tabOrder, {}, &ControlLayout::tabIndex);
    std::vector<OptionButtonWidget*> optionGroup;
    for (std::size_t i = 0; i < tabOrder.size(); ++i) {
        const Control& control = controls_.find(tabOrder[i]->name)->second;
        if (i > 0) {
            setTabOrder(widgetOf(controls_.find(tabOrder[i - 1]->name)->second), widgetOf(control));
        }
        if (auto* const* option = std::get_if<OptionButtonWidget*>(&control)) {
            optionGroup.push_back(*option);
        }
    }
    new OptionGroup(std::move(optionGroup), translated(kViewGroupName), this);

    cmdGo_ = &control<CommandButton>("cmdGo", "build", "command button");
    command1_ = &control<CommandButton>("Command1", "build", "command button");
}

// The colours are read from the application's palette again whenever it
// changes, so the window follows a change of colour scheme while it runs.
void MainWindow::applySystemColours() {
    const QPalette scheme = QGuiApplication::palette();
    const auto colour = [&scheme](int index) { return systemColour(index, scheme); };

    QPalette windowColours;
    windowColours.setColor(QPalette::Window, colour(kWindowSettings.backColour));
    windowColours.setColor(QPalette::WindowText, colour(kWindowSettings.foreColour));
    setPalette(windowColours);

    for (std::size_t i = 0; i < kControlLayout.size(); ++i) {
        const ControlSettings& settings = kControlSettings[i];
        QWidget* widget = widgetOf(controls_.find(kControlLayout[i].name)->second);
        QPalette colours;
        if (settings.foreColour != kNoColour) {
            colours.setColor(widget->foregroundRole(), colour(settings.foreColour));
        }
        if (settings.backColour != kNoColour) {
            colours.setColor(widget->backgroundRole(), colour(settings.backColour));
        }
        widget->setPalette(colours);
    }
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange) {
        applySystemColours();
    }
    return QWidget::event(event);
}

void MainWindow::wireClicks() {
    cmdGo_->setDefault(true);
    connect(cmdGo_, &QPushButton::clicked, this,
            [this] { runClickHandler("cmdGo", handlers_.cmdGo); });
    connect(command1_, &QPushButton::clicked, this,
            [this] { runClickHandler("Command1", handlers_.command1); });
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget* previous, QWidget* focused) { followFocus(previous, focused); });
}

// What a click changes away from the focus is told to screen readers once
// the window answers again: a label's new caption (the note of a run), a
// list's new contents, unless the list tells them itself as it tells its
// focus again. The captions the window is built with are not told.
void MainWindow::wireNotices() {
    notice_ = new ScreenReaderNotice(this);
    for (const auto& [name, control] : controls_) {
        if (auto* const* label = std::get_if<LabelWidget*>(&control)) {
            connect(*label, &LabelWidget::captionSet, notice_, &ScreenReaderNotice::tell);
        } else if (auto* const* list = std::get_if<ListBoxWidget*>(&control)) {
            connect(*list, &ListBoxWidget::contentsChanged, notice_,
                    [notice = notice_, list = *list] {
                        if (!list->retellsFocus()) {
                            notice->tell(
                                translated(kListNotice)
                                    .arg(list->accessibleName(), list->accessibleDescription()));
                        }
                    });
        }
    }
}

// Enter itself is handled by the focused command button or by
// keyPressEvent; this moves the default frame to the button Enter presses,
// and the focus mark to a frame holder that has the focus.
void MainWindow::followFocus(QWidget* previous, QWidget* focused) {
    for (QWidget* widget : {previous, focused}) {
        if (widget != nullptr && widget->parentWidget() == this && !showsOwnFocus(*widget)) {
            update(focusMarkAround(*widget));
        }
    }
    if (focused == nullptr || focused->window() != this) {
        return;
    }
    command1_->setDefault(focused == command1_);
    cmdGo_->setDefault(focused != command1_);
}

bool MainWindow::showsOwnFocus(const QWidget& control) {
    const auto* box = qobject_cast<const PictureBoxWidget*>(&control);
    return box == nullptr || box->drawsOwnFocus();
}

// A square a few pixels around a frame holder, on the window's ground.
QRect MainWindow::focusMarkAround(const QWidget& control) {
    constexpr int kGap = 4;
    return control.geometry().adjusted(-kGap, -kGap, kGap, kGap);
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    const QWidget* focused = focusWidget();
    if (focused == nullptr || !focused->hasFocus() || focused->parentWidget() != this ||
        showsOwnFocus(*focused)) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawRect(QRectF(focusMarkAround(*focused)).adjusted(0.5, 0.5, -0.5, -0.5));
}

// A control the keyboard moves to is scrolled into view with its focus
// mark; one the mouse picks is left where it is, so the view does not move
// away from under the pointer between press and release.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto* control = qobject_cast<QWidget*>(watched);
        if (control != nullptr && control->parentWidget() == this &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason)) {
            scroller_->showWhole(showsOwnFocus(*control) ? control->geometry()
                                                         : focusMarkAround(*control));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // A focused command button presses itself on Enter; any other control
    // leaves the key to the window, which presses the default button.
    const bool enter = (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Enter &&
                        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
    if (enter) {
        // A held Enter presses once, as on a focused command button.
        if (!event->isAutoRepeat()) cmdGo_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::runClickHandler(std::string_view control, const ClickHandler& handler) {
    // A failure must not travel through Qt's event loop: it is reported
    // here, and the program ends once the user has read it.
    try {
        handler(*this);
    } catch (...) {
        reportRuntimeError(describeFailure(std::current_exception(), control, "Click"), this);
        QCoreApplication::exit(kRuntimeErrorExitStatus);
    }
}

template <typename Widget>
Widget& MainWindow::control(std::string_view name, const char* operation, const char* kind) {
    const auto found = controls_.find(name);
    if (found == controls_.end()) {
        throw ControlError(std::string(name), operation, "the window has no control of that name");
    }
    Widget* const* widget = std::get_if<Widget*>(&found->second);
    if (widget == nullptr) {
        throw ControlError(std::string(name), operation, std::string("not a ") + kind);
    }
    return **widget;
}

ListBox& MainWindow::listBox(std::string_view name) {
    return control<ListBoxWidget>(name, "listBox", "list box");
}

Label& MainWindow::label(std::string_view name) {
    return control<LabelWidget>(name, "label", "label");
}

OptionButton& MainWindow::optionButton(std::string_view name) {
    return control<OptionButtonWidget>(name, "optionButton", "option button");
}

PictureBox& MainWindow::pictureBox(std::string_view name) {
    return control<PictureBoxWidget>(name, "pictureBox", "picture box");
}

}  // namespace velmora
