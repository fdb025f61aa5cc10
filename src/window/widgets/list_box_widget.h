// SPDX-License-Identifier: MIT
#pragma once

// A list box: items in the order added, unsorted, at most one selected.
// Once an item is chosen the list keeps a choice: a click below the items
// or a Ctrl+click on the chosen one does not take it away. Screen readers
// are told what it holds, and, as the focus comes back, the chosen item.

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

signals:
    // The items have changed, and the description with them.
    void contentsChanged();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void describeContents();
    void tellChosenRow();
};

}  // namespace velmora
