// SPDX-License-Identifier: MIT
#pragma once

// A picture box: shows its picture unscaled from the top-left corner,
// clipped to the box, and paints a new picture before setPicture returns.

#include <QWidget>
#include <string>

#include "window/box_image.h"
#include "window/controls.h"

namespace velmora {

class PictureBoxWidget : public QWidget, public PictureBox {
    Q_OBJECT
public:
    explicit PictureBoxWidget(QWidget* parent);

    // The frame holders, a pixel or two across, are too small to show the
    // focus themselves; the window marks them instead.
    bool drawsOwnFocus() const;

    PictureHandle Picture() const override;
    void setPicture(PictureHandle picture) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoxImage image_;
    PictureHandle picture_;
};

}  // namespace velmora
