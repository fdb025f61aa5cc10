// SPDX-License-Identifier: MIT
#pragma once

// A list box: items in the order added, unsorted, at most one selected.
// Once an item is chosen the list keeps a choice: a click below the items
// or a Ctrl+click on the chosen one does not take it away. Screen readers
// are told what it holds, and, as the focus comes back, the chosen item;
// emptied while they are on one of its items, they are told the list.

#include <QListWidget>

#include "viewer/controls.h"

namespace velmora {

class ListBoxWidget : public QListWidget, public ListBox {
    Q_OBJECT
public:
    explicit ListBoxWidget(QWidget* parent);

    void Clear() override;
    void AddItem(std::string_view text) override;
    int ListIndex() const override;
    std::string List(int index) const override;

    // Whether screen readers are told the list as it has the focus once
    // the window answers again, which says what it now holds: its items
    // were taken away while a screen reader was on one of them.
    bool retellsFocus() const { return retellPosted_; }

signals:
    // The items have changed, and the description with them.
    void contentsChanged();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // Where a row keeps the text AddItem gave it, before translation.
    static constexpr int kGivenText = Qt::UserRole;

    void describeContents();
    void tellChosenRow();
    void retellFocus();

    // A screen reader was last told of a row as the focus, not of the list.
    bool readerOnRow_ = false;
    bool retellPosted_ = false;
};

}  // namespace velmora
