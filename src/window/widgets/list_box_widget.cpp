// SPDX-License-Identifier: MIT
#include "window/widgets/list_box_widget.h"

#include <QAccessible>
#include <string>

#include "text/translation.h"
#include "window/layout/qt_text.h"
#include "window/layout/screen_reader_texts.h"

namespace velmora {

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    describeContents();
}

QItemSelectionModel::SelectionFlags ListBoxWidget::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return command;
}

// Qt tells screen readers the list's own focus once this returns, and a
// row's only as the keys move to it: the chosen row is told after the list,
// so that coming back to it says which item is chosen. A row that focus
// alone made current is not told: a screen reader would say it as if chosen.
void ListBoxWidget::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    readerOnRow_ = false;
    QMetaObject::invokeMethod(this, &ListBoxWidget::tellChosenRow, Qt::QueuedConnection);
}

// Qt tells a row that becomes current while the list has the focus.
void ListBoxWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListWidget::currentChanged(current, previous);
    if (current.isValid() && hasFocus()) {
        readerOnRow_ = true;
    }
}

void ListBoxWidget::tellChosenRow() {
    if (!hasFocus() || !selectionModel()->isSelected(currentIndex()) || !QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(list->indexOfChild(list->tableInterface()->cellAt(currentRow(), 0)));
    QAccessible::updateAccessibility(&focus);
    readerOnRow_ = true;
}

// Emptied, the list takes its rows' descriptions with them, and Qt tells no
// new focus while the list keeps it: a screen reader on one of the rows
// would be left on nothing it can describe or read around. Told the list
// once the window answers, it says the list and what it holds, with no
// row chosen.
void ListBoxWidget::Clear() {
    if (hasFocus() && readerOnRow_ && !retellPosted_) {
        retellPosted_ = true;
        QMetaObject::invokeMethod(this, &ListBoxWidget::retellFocus, Qt::QueuedConnection);
    }
    clear();
    describeContents();
}

void ListBoxWidget::retellFocus() {
    retellPosted_ = false;
    if (!hasFocus()) {
        return;
    }
    readerOnRow_ = false;
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// The row shows the text in the window's language and keeps it as given,
// which is what List reads back and the handlers compare.
void ListBoxWidget::AddItem(std::string_view text) {
    auto* row = new QListWidgetItem(translated(text), this);
    row->setData(kGivenText, toQString(text));
    describeContents();
}

// A screen reader counts a list's items only where it is asked to, and says
// nothing of an empty list: the description says both, in the window's
// language.
void ListBoxWidget::describeContents() {
    QStringList items;
    for (int row = 0; row < count(); ++row) {
        items << item(row)->text();
    }
    setAccessibleDescription(
        items.isEmpty()
            ? translated(kListEmpty)
            : translated(kListHolds).arg(items.size()).arg(items.join(translated(kItemSeparator))));
    emit contentsChanged();
}

int ListBoxWidget::ListIndex() const {
    // The selection, not the current row: focus alone makes a row current
    // without choosing it.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

std::string ListBoxWidget::List(int index) const {
    if (index < 0 || index >= count()) {
        throw ControlError(toUtf8(objectName()), "List",
                           "index " + std::to_string(index) + " is not between 0 and " +
                               std::to_string(count() - 1));
    }
    return toUtf8(item(index)->data(kGivenText).toString());
}

}  // namespace velmora
