// SPDX-License-Identifier: MIT
#pragma once

// A picture box: shows its picture unscaled from the top-left corner,
// clipped to the box, and paints a new picture before setPicture returns.

#include <QWidget>
#include <string>

#include "viewer/controls.h"
#include "window/screen/box_image.h"
#include "window/screen/display_flush.h"
#include "window/screen/sharp_drawings.h"

namespace velmora {

// What the picture boxes of one window share, made with the window.
struct PictureBoxShared {
    SharpDrawings drawings;
    DisplayConnection display;
};

class PictureBoxWidget : public QWidget, public PictureBox {
    Q_OBJECT
public:
    PictureBoxWidget(QWidget* parent, PictureBoxShared& shared);

    // The frame holders, a pixel or two across, are too small to show the
    // focus themselves; the window marks them instead.
    bool drawsOwnFocus() const;

    PictureHandle Picture() const override;
    void setPicture(PictureHandle picture) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureBoxShared& shared_;
    BoxImage image_;
    PictureHandle picture_;
};

}  // namespace velmora
