// SPDX-License-Identifier: MIT
#include "window/look/texts_to_fit.h"

#include "viewer/speed_table.h"
#include "window/layout/qt_text.h"

namespace velmora {

namespace {

// A command button draws its caption wrapped inside its face, 4 pixels in.
constexpr int kButtonFaceMargin = 4;

// Pixels of a line of `points`-point text at 96 dots per inch.
constexpr int linePixels(int points) { return points * 96 / 72; }

}  // namespace

std::vector<TextToFit> textsToFit() {
    std::vector<TextToFit> texts;
    for (std::size_t i = 0; i < kControlLayout.size(); ++i) {
        const ControlLayout& layout = kControlLayout[i];
        const ControlSettings& settings = kControlSettings[i];
        const ControlFont* font = settings.font != nullptr ? settings.font : kWindowSettings.font;
        const QRect room(0, 0, twipsToPixels(layout.width), twipsToPixels(layout.height));
        const bool oneLine = room.height() < 2 * linePixels(font->points);
        if (layout.kind == ControlKind::Label) {
            if (layout.name == "Label3") {
                // Label3 opens empty and shows the note of the speed run last.
                for (const SpeedEntry& speed : kSpeedTable) {
                    texts.push_back(
                        {toQString(speed.description), room, Qt::TextWordWrap, font, oneLine});
                }
            } else {
                texts.push_back(
                    {toQString(settings.caption), room, Qt::TextWordWrap, font, oneLine});
            }
        } else if (layout.kind == ControlKind::CommandButton) {
            const int m = kButtonFaceMargin;
            texts.push_back({toQString(settings.caption), room.adjusted(m, m, -m, -m),
                             Qt::AlignCenter | Qt::TextWordWrap, font, false});
        }
    }
    return texts;
}

}  // namespace velmora
