// SPDX-License-Identifier: MIT
#pragma once

// The window velmora: its controls built from the layout table, the two
// click handlers wired to its buttons, cmdGo as its default button, and the
// controls offered to the handlers by name.

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "frames/built_in_pictures.h"
#include "viewer/controls.h"
#include "window/widgets/picture_box_widget.h"

namespace velmora {

class CommandButton;
class FormScroller;
class LabelWidget;
class ListBoxWidget;
class OptionButtonWidget;
class ScreenReaderNotice;

using ClickHandler = std::function<void(Form&)>;

struct ClickHandlers {
    ClickHandler cmdGo;
    ClickHandler command1;
};

class MainWindow : public QWidget, public Form {
    Q_OBJECT
public:
    // Each picture box named in `pictures` starts with its picture; a name
    // the window does not have is a ControlError.
    // `handlers` run on a click on cmdGo and on Command1.
    MainWindow(const FramePictures& pictures, ClickHandlers handlers);
    ~MainWindow() override;

    ListBox& listBox(std::string_view name) override;
    Label& label(std::string_view name) override;
    OptionButton& optionButton(std::string_view name) override;
    PictureBox& pictureBox(std::string_view name) override;

    // The view onto the form, which scrolls while the window is smaller.
    FormScroller& scroller() const { return *scroller_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    using Control = std::variant<PictureBoxWidget*, OptionButtonWidget*, CommandButton*,
                                 ListBoxWidget*, LabelWidget*>;

    void buildControls();
    void applySystemColours();
    void wireClicks();
    void wireNotices();
    void followFocus(QWidget* previous, QWidget* focused);
    static bool showsOwnFocus(const QWidget& control);
    static QRect focusMarkAround(const QWidget& control);
    void runClickHandler(std::string_view control, const ClickHandler& handler);

    template <typename Widget>
    Widget& control(std::string_view name, const char* operation, const char* kind);

    std::map<std::string, Control, std::less<>> controls_;
    ClickHandlers handlers_;
    PictureBoxShared boxes_;
    CommandButton* cmdGo_ = nullptr;
    CommandButton* command1_ = nullptr;
    FormScroller* scroller_ = nullptr;
    ScreenReaderNotice* notice_ = nullptr;
    QMetaObject::Connection focusWatch_;
};

}  // namespace velmora
