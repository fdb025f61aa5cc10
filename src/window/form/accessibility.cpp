// SPDX-License-Identifier: MIT
#include "window/form/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "window/layout/qt_text.h"
#include "window/layout/screen_reader_texts.h"
#include "window/widgets/label_widget.h"
#include "window/widgets/picture_box_widget.h"

namespace velmora {

namespace {

// The window: a frame named by its title, its controls read from top to
// bottom and, along a row, from left to right, whatever their stacking.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(readingOrder().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> controls = readingOrder();
        return index >= 0 && index < controls.size()
                   ? QAccessible::queryAccessibleInterface(controls[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1 : static_cast<int>(readingOrder().indexOf(child->object()));
    }

private:
    // The form's controls, each named after its place in the form, then
    // whichever scroll bar is shown.
    QList<QWidget*> readingOrder() const {
        QList<QWidget*> controls;
        QList<QWidget*> bars;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || child->isHidden()) {
                continue;
            }
            if (qobject_cast<QScrollBar*>(child) != nullptr) {
                bars.append(child);
            } else if (!child->objectName().isEmpty()) {
                controls.append(child);
            }
        }
        std::ranges::stable_sort(controls, {}, [](const QWidget* control) {
            return std::pair(control->y(), control->x());
        });
        return controls + bars;
    }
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

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && windowClass != nullptr &&
        object->metaObject()->inherits(windowClass)) {
        return new WindowAccessible(widget);
    }
    if (qobject_cast<PictureBoxWidget*>(object) != nullptr) {
        return new PictureBoxAccessible(widget);
    }
    if (qobject_cast<LabelWidget*>(object) != nullptr) {
        return new LabelAccessible(widget);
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
