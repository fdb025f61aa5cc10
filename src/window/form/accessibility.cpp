// SPDX-License-Identifier: MIT
#include "window/form/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "text/translation.h"
#include "window/form/screen_reader_notice.h"
#include "window/layout/qt_text.h"
#include "window/layout/screen_reader_texts.h"
#include "window/widgets/label_widget.h"
#include "window/widgets/option_button_widget.h"
#include "window/widgets/option_group.h"
#include "window/widgets/picture_box_widget.h"

namespace velmora {

namespace {

// The group `control` belongs to, or none.
OptionGroup* groupOf(const QObject* control) {
    if (control->parent() == nullptr) {
        return nullptr;
    }
    for (OptionGroup* group :
         control->parent()->findChildren<OptionGroup*>(Qt::FindDirectChildrenOnly)) {
        if (std::ranges::find(group->buttons(), control, [](const OptionButtonWidget* button) {
                return static_cast<const QObject*>(button);
            }) != group->buttons().end()) {
            return group;
        }
    }
    return nullptr;
}

// Where a group's buttons lie together, in their window.
QRect placeOf(const OptionGroup& group) {
    QRect place;
    for (const OptionButtonWidget* button : group.buttons()) {
        place |= button->geometry();
    }
    return place;
}

// The window: a frame named by its title, its controls read from top to
// bottom and, along a row, from left to right, whatever their stacking.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(readingOrder().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> controls = readingOrder();
        return index >= 0 && index < controls.size()
                   ? QAccessible::queryAccessibleInterface(controls[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1 : static_cast<int>(readingOrder().indexOf(child->object()));
    }

private:
    // The form's controls, each named after its place in the form, with an
    // option group in place of its buttons, where they lie; then whichever
    // scroll bar is shown, and the notice that shows nowhere.
    QList<QObject*> readingOrder() const {
        std::vector<std::pair<QObject*, QRect>> controls;
        QList<QObject*> bars;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || child->isHidden()) {
                continue;
            }
            if (qobject_cast<QScrollBar*>(child) != nullptr) {
                bars.append(child);
            } else if (!child->objectName().isEmpty() && groupOf(child) == nullptr) {
                controls.emplace_back(child, child->geometry());
            }
        }
        for (OptionGroup* group :
             widget()->findChildren<OptionGroup*>(Qt::FindDirectChildrenOnly)) {
            controls.emplace_back(group, placeOf(*group));
        }
        std::ranges::stable_sort(controls, {}, [](const auto& control) {
            return std::pair(control.second.y(), control.second.x());
        });
        QList<QObject*> order;
        for (const auto& control : controls) {
            order.append(control.first);
        }
        order += bars;
        for (ScreenReaderNotice* notice :
             widget()->findChildren<ScreenReaderNotice*>(Qt::FindDirectChildrenOnly)) {
            order.append(notice);
        }
        return order;
    }
};

// The notice's text, as a label within the notification: a screen reader
// shows a notification's labels on a braille display and keeps them among
// the notifications it can read again, and speaks them after its name.
// It has no object of its own.
class NoticeTextAccessible : public QAccessibleInterface {
public:
    explicit NoticeTextAccessible(QAccessibleInterface* notification)
        : notification_(notification) {}

    bool isValid() const override { return notification_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return notification_->window(); }
    QAccessibleInterface* parent() const override { return notification_; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name
                   ? static_cast<const ScreenReaderNotice*>(notification_->object())->text()
                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }

private:
    QAccessibleInterface* notification_;
};

// The notice: a notification holding its text, never on screen. It has no
// name, which a screen reader would say before the text.
class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(ScreenReaderNotice* notice)
        : QAccessibleObject(notice),
          text_(QAccessible::registerAccessibleInterface(new NoticeTextAccessible(this))) {}
    ~NoticeAccessible() override { QAccessible::deleteAccessibleInterface(text_); }

    NoticeAccessible(const NoticeAccessible&) = delete;
    NoticeAccessible& operator=(const NoticeAccessible&) = delete;

    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::accessibleInterface(text_) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == QAccessible::accessibleInterface(text_) ? 0 : -1;
    }

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return {}; }

private:
    QAccessible::Id text_;
};

// An option group: a group named as the group is, of its buttons in its
// own order, as large as they are together.
class OptionGroupAccessible : public QAccessibleObject {
public:
    explicit OptionGroupAccessible(OptionGroup* group) : QAccessibleObject(group) {}

    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return static_cast<int>(group().buttons().size()); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount()
                   ? QAccessible::queryAccessibleInterface(
                         group().buttons()[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child != nullptr &&
                group().buttons()[static_cast<std::size_t>(i)] == child->object()) {
                return i;
            }
        }
        return -1;
    }

    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? group().name() : QString();
    }
    QRect rect() const override {
        QRect around;
        for (int i = 0; i < childCount(); ++i) {
            around |= child(i)->rect();
        }
        return around;
    }

private:
    const OptionGroup& group() const { return *static_cast<const OptionGroup*>(object()); }
};

// An option button as Qt's own, checkable and chosen by its first action,
// but within its group, and saying its place in it.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(QWidget* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessibleInterface* parent() const override {
        OptionGroup* group = groupOf(widget());
        return group != nullptr ? QAccessible::queryAccessibleInterface(group)
                                : QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text kind) const override {
        const OptionGroup* group = groupOf(widget());
        if (kind != QAccessible::Description || group == nullptr) {
            return QAccessibleWidget::text(kind);
        }
        const auto& buttons = group->buttons();
        const auto place = std::ranges::find(buttons, widget()) - buttons.begin();
        return translated(kPlaceInGroup).arg(buttons.size()).arg(place + 1);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button().isChecked();
        state.pressed = button().isDown();
        return state;
    }

    QStringList actionNames() const override {
        const QStringList own = widget()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
        return own + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != toggleAction()) {
            QAccessibleWidget::doAction(action);
        } else if (widget()->isEnabled()) {
            button().toggle();
        }
    }

private:
    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

// A picture box: an image, as large as the box.
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ImageInterface ? static_cast<QAccessibleImageInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return widget()->accessibleName(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// A label: its caption as text to read, with no cursor and no selection;
// the title a heading, every other label static text.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Asked each time: the label is described before the window names it.
    QAccessible::Role role() const override {
        return widget()->objectName() == toQString(kHeadingLabel) ? QAccessible::Heading
                                                                  : QAccessible::StaticText;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        const QString caption = captionText();
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, caption.size());
        const qsizetype end = endOffset < 0
                                  ? caption.size()
                                  : std::clamp<qsizetype>(endOffset, start, caption.size());
        return caption.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(captionText().size()); }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? captionText() : QAccessibleWidget::text(kind);
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString captionText() const { return static_cast<const QLabel*>(widget())->text(); }
};

// Qt takes a plain function as the factory, so what it must know of the
// window lives here, set and cleared by AccessibleInterfaces.
const QMetaObject* windowClass = nullptr;

template <typename Accessible, typename Described>
QAccessibleInterface* describe(QObject* object) {
    return new Accessible(static_cast<Described*>(object));
}

// The interface that describes each kind of control, by its class.
struct Description {
    const QMetaObject* kind;
    QAccessibleInterface* (*describe)(QObject*);
};
constexpr std::array kDescriptions{
    Description{&PictureBoxWidget::staticMetaObject, describe<PictureBoxAccessible, QWidget>},
    Description{&LabelWidget::staticMetaObject, describe<LabelAccessible, QWidget>},
    Description{&OptionButtonWidget::staticMetaObject, describe<OptionButtonAccessible, QWidget>},
    Description{&OptionGroup::staticMetaObject, describe<OptionGroupAccessible, OptionGroup>},
    Description{&ScreenReaderNotice::staticMetaObject,
                describe<NoticeAccessible, ScreenReaderNotice>},
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (windowClass != nullptr && object->metaObject()->inherits(windowClass)) {
        return new WindowAccessible(static_cast<QWidget*>(object));
    }
    for (const Description& description : kDescriptions) {
        if (object->metaObject()->inherits(description.kind)) {
            return description.describe(object);
        }
    }
    return nullptr;
}

}  // namespace

AccessibleInterfaces::AccessibleInterfaces(const QMetaObject& window) {
    windowClass = &window;
    QAccessible::installFactory(accessibleFor);
}

AccessibleInterfaces::~AccessibleInterfaces() {
    QAccessible::removeFactory(accessibleFor);
    windowClass = nullptr;
}

}  // namespace velmora
