// SPDX-License-Identifier: MIT
#pragma once

// Every text the window can show, with the rectangle it has to fit in and
// the font it is asked for in: the captions of the layout table, each note
// Label3 can receive and each speed List1 can hold. The fallback faces are
// sized by them, and the faces must draw every character of them.

#include <QRect>
#include <QString>
#include <vector>

#include "window/layout/layout_table.h"

namespace velmora {

struct TextToFit {
    QString control;  // the control that shows it
    QString text;
    QRect room;  // pixels, where the control lays the text out
    int flags;   // Qt::AlignmentFlag | Qt::TextFlag, as the control draws it
    const ControlFont* font;
    // Lower than two lines: the text has one line, as wide as its room at
    // most, whose ascent and descent may reach beyond it as they do with
    // the design's own faces.
    bool oneLine;
};

// The rooms of option buttons and list items are those of the application's
// style.
std::vector<TextToFit> textsToFit();

}  // namespace velmora
