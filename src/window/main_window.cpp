/*
 * Builds the window from the layout and settings tables: one Qt widget per control, named, placed
 * in pixels converted from twips, given its font and system colours, kept by name in controls_ and
 * chained in tab order. The constructor runs buildControls, which sets cmdGo_ and command1_, then
 * wireClicks, which needs them, and only then hands each picture to its picture box by name.
 * Clicks of the two command buttons run the handlers passed in, through runClickHandler, which
 * turns any exception into a reported runtime error and an exit status. The typed accessors give
 * handlers a control by name and throw ControlError for an unknown name or a control of another
 * kind.
 */
#include "window/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <vector>

#include "viewer/animation_run.h"
#include "viewer/pause.h"
#include "viewer/speed_table.h"
#include "window/command_button.h"
#include "window/font_substitutions.h"
#include "window/label_widget.h"
#include "window/layout_table.h"
#include "window/list_box_widget.h"
#include "window/option_button_widget.h"
#include "window/picture_box_widget.h"
#include "window/qt_text.h"
#include "window/runtime_error_report.h"
#include "window/system_colours.h"
#include "window/window_icon.h"

namespace velmora {

namespace {

QFont toQFont(const ControlFont& wanted) {
    return resolvedFont(wanted.family, wanted.points, wanted.bold);
}

// Every alternative of the control variant is a pointer to a QWidget subclass, so one generic
// lambda converts any of them.
QWidget* widgetOf(const auto& control) {
    return std::visit([](auto* widget) -> QWidget* { return widget; }, control);
}

}  // namespace

// The program's own handlers; the constructor takes any ClickHandlers, and these are just what the
// program passes.
ClickHandlers programClickHandlers() {
    return {
        [](Form& form) { cmdGo_Click(form); },
        [](Form& form) { command1_Click(form, pauseFor); },
    };
}

MainWindow::MainWindow(const FramePictures& pictures, ClickHandlers handlers)
    : handlers_(std::move(handlers)) {
    setObjectName(toQString(kWindowSettings.caption));
    setWindowTitle(toQString(kWindowSettings.caption));
    setWindowIcon(builtInWindowIcon());
    // The table gives the client size in twips.
    resize(twipsToPixels(kWindowSettings.clientWidth), twipsToPixels(kWindowSettings.clientHeight));
    setFont(toQFont(*kWindowSettings.font));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, systemColour(kWindowSettings.backColour));
    setPalette(windowPalette);
    // Without this the Window colour set above would not be painted.
    setAutoFillBackground(true);

    buildControls();
    wireClicks();
    // Pictures can only be handed over once buildControls has filled controls_; a name that is not
    // a picture box throws ControlError out of the constructor.
    for (const auto& [name, picture] : pictures) {
        pictureBox(name).setPicture(picture);
    }
    // With the focus on cmdGo, the default button and the focused one agree from the start.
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
        const QString caption = toQString(settings.caption);

        Control control;
        switch (layout.kind) {
        case ControlKind::PictureBox:
            // Every widget is made with the window as its Qt parent, which deletes it; controls_
            // holds only raw pointers.
            control = new PictureBoxWidget(images_, this);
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
        // A control with no caption takes the table's accessible name, so a screen reader still
        // has a name for it.
        widget->setAccessibleName(settings.caption.empty() ? toQString(settings.accessibleName) : caption);
        if (settings.font != nullptr) {
            widget->setFont(toQFont(*settings.font));
        }
        QPalette colours = widget->palette();
        // kNoColour leaves the style's colour; colours that are set go to the widget's own
        // foreground or background role, so the same code fits a label, a list or a button.
        if (settings.foreColour != kNoColour) {
            colours.setColor(widget->foregroundRole(), systemColour(settings.foreColour));
        }
        if (settings.backColour != kNoColour) {
            colours.setColor(widget->backgroundRole(), systemColour(settings.backColour));
            widget->setAutoFillBackground(true);
        }
        widget->setPalette(colours);
        controls_.emplace(std::string(layout.name), control);
    }

    // Labels are left out of the tab chain; the rest are chained by tabIndex, each pair placing
    // the later widget after the earlier: tab indices 0, 2, 3 give the pairs (0, 2) and (2, 3).
    std::vector<const ControlLayout*> tabOrder;
    for (const ControlLayout& layout : kControlLayout) {
        if (layout.kind != ControlKind::Label) {
            tabOrder.push_back(&layout);
        }
    }
    std::ranges::sort(tabOrder, {}, &ControlLayout::tabIndex);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(widgetOf(controls_.find(tabOrder[i - 1]->name)->second),
                    widgetOf(controls_.find(tabOrder[i]->name)->second));
    }

    // These lookups come after every control exists; a table without cmdGo or Command1 as command
    // buttons makes the constructor throw ControlError.
    cmdGo_ = &control<CommandButton>("cmdGo", "build", "command button");
    command1_ = &control<CommandButton>("Command1", "build", "command button");
}

void MainWindow::wireClicks() {
    cmdGo_->setDefault(true);
    connect(cmdGo_, &QPushButton::clicked, this, [this] { runClickHandler("cmdGo", handlers_.cmdGo); });
    connect(command1_, &QPushButton::clicked, this,
            [this] { runClickHandler("Command1", handlers_.command1); });
    // The connection is kept so the destructor can cut it.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* focused) { followFocusWithDefault(focused); });
}

// Qt keeps its default-button logic in QDialog, so the window does it:
// Command1 answers Enter while it has the focus, cmdGo at all other times.
void MainWindow::followFocusWithDefault(QWidget* focused) {
    // Focus moving inside another top-level window leaves this window's default buttons as they
    // are.
    if (focused == nullptr || focused->window() != this) {
        return;
    }
    command1_->setDefault(focused == command1_);
    cmdGo_->setDefault(focused != command1_);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // A focused command button presses itself on Enter; any other control
    // leaves the key to the window, which presses the default button.
    const bool enter = (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Enter &&
                        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
    // Return counts only with no modifier, and keypad Enter with none but the keypad flag;
    // Shift+Return and the like go on to QWidget's handling.
    if (enter) {
        cmdGo_->click();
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
        // exit only asks the event loop to stop with kRuntimeErrorExitStatus; the handler still
        // returns normally to Qt.
        QCoreApplication::exit(kRuntimeErrorExitStatus);
    }
}

// The name is looked up first and the kind checked second, so the two failures give different
// messages: label("cmdGo") throws "not a label", with "label" as the operation.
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

// Each accessor hands out the widget through its interface type, so click handlers see only
// ListBox, Label, OptionButton or PictureBox.
ListBox& MainWindow::listBox(std::string_view name) {
    return control<ListBoxWidget>(name, "listBox", "list box");
}

Label& MainWindow::label(std::string_view name) { return control<LabelWidget>(name, "label", "label"); }

OptionButton& MainWindow::optionButton(std::string_view name) {
    return control<OptionButtonWidget>(name, "optionButton", "option button");
}

PictureBox& MainWindow::pictureBox(std::string_view name) {
    return control<PictureBoxWidget>(name, "pictureBox", "picture box");
}

}  // namespace velmora
