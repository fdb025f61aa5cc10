// SPDX-License-Identifier: MIT
#pragma once

// Every text the window can show, in the rectangle it has to stay inside and
// the font it is asked for in: the captions of the layout table, and each
// note Label3 can receive.

#include <QRect>
#include <QString>
#include <vector>

#include "window/layout_table.h"

namespace velmora {

struct TextBox {
    QString text;
    QRect box;  // pixels, where the control lays the text out
    int flags;  // Qt::AlignmentFlag | Qt::TextFlag, as the control draws it
    const ControlFont* font;
    // Lower than two lines: the text has one line, as wide as the box at
    // most, whose ascent and descent may reach beyond it as they do with
    // the design's own faces.
    bool oneLine;
};

std::vector<TextBox> windowTextBoxes();

}  // namespace velmora
