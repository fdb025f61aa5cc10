// SPDX-License-Identifier: MIT
#pragma once

// A label: its caption wraps within its rectangle, from the top-left.

#include <QLabel>

#include "viewer/controls.h"

namespace velmora {

class LabelWidget : public QLabel, public Label {
    Q_OBJECT
public:
    explicit LabelWidget(QWidget* parent);

    // Screen readers read the new caption as the label's name too.
    void setCaption(std::string_view text) override;

protected:
    void paintEvent(QPaintEvent* event) override;

signals:
    // Each time a caption is set, the same as before or not.
    void captionSet(const QString& caption);

private:
    bool translatedCaption_ = false;
};

}  // namespace velmora
