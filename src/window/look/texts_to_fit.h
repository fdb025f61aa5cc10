// SPDX-License-Identifier: MIT
#pragma once

// Every text the window can show, with the rectangle it has to fit in and
// the font it is asked for in: the captions of the layout table, and each
// note Label3 can receive. The fallback faces are sized by them.

#include <QRect>
#include <QString>
#include <vector>

#include "window/layout/layout_table.h"

namespace velmora {

struct TextToFit {
    QString text;
    QRect room;  // pixels, where the control lays the text out
    int flags;   // Qt::AlignmentFlag | Qt::TextFlag, as the control draws it
    const ControlFont* font;
    // Lower than two lines: the text has one line, as wide as its room at
    // most, whose ascent and descent may reach beyond it as they do with
    // the design's own faces.
    bool oneLine;
};

std::vector<TextToFit> textsToFit();

}  // namespace velmora
