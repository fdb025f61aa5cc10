// SPDX-License-Identifier: MIT
#include "window/text_boxes.h"

#include "viewer/speed_table.h"
#include "window/qt_text.h"

namespace velmora {

namespace {

// A command button draws its caption wrapped inside its face, 4 pixels in.
constexpr int kButtonFaceMargin = 4;

// Pixels of a line of `points`-point text at 96 dots per inch.
constexpr int linePixels(int points) { return points * 96 / 72; }

}  // namespace

std::vector<TextBox> windowTextBoxes() {
    std::vector<TextBox> boxes;
    for (std::size_t i = 0; i < kControlLayout.size(); ++i) {
        const ControlLayout& layout = kControlLayout[i];
        const ControlSettings& settings = kControlSettings[i];
        const ControlFont* font = settings.font != nullptr ? settings.font : kWindowSettings.font;
        const QRect box(0, 0, twipsToPixels(layout.width), twipsToPixels(layout.height));
        const bool oneLine = box.height() < 2 * linePixels(font->points);
        if (layout.kind == ControlKind::Label) {
            if (layout.name == "Label3") {
                // Label3 opens empty and shows the note of the speed run last.
                for (const SpeedEntry& speed : kSpeedTable) {
                    boxes.push_back(
                        {toQString(speed.description), box, Qt::TextWordWrap, font, oneLine});
                }
            } else {
                boxes.push_back(
                    {toQString(settings.caption), box, Qt::TextWordWrap, font, oneLine});
            }
        } else if (layout.kind == ControlKind::CommandButton) {
            const int m = kButtonFaceMargin;
            boxes.push_back({toQString(settings.caption), box.adjusted(m, m, -m, -m),
                             Qt::AlignCenter | Qt::TextWordWrap, font, false});
        }
    }
    return boxes;
}

}  // namespace velmora
