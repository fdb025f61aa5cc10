// SPDX-License-Identifier: MIT
#include "window/look/texts_to_fit.h"

#include <QApplication>
#include <QStyle>

#include "text/translation.h"
#include "viewer/speed_table.h"
#include "window/layout/qt_text.h"

namespace velmora {

namespace {

// A command button draws its caption wrapped inside its face, 4 pixels in.
constexpr int kButtonFaceMargin = 4;

// Pixels of a line of `points`-point text at 96 dots per inch.
constexpr int linePixels(int points) { return points * 96 / 72; }

}  // namespace

// Walks kControlLayout and kControlSettings together, one index being one control, so both tables
// must keep the same order. Each control gives one entry, except Label3 and the list box, which
// give one per speed, and picture boxes, which give none. It reads metrics from
// QApplication::style(), so an application must exist first.
std::vector<TextToFit> textsToFit() {
    const QStyle& style = *QApplication::style();
    std::vector<TextToFit> texts;
    for (std::size_t i = 0; i < kControlLayout.size(); ++i) {
        const ControlLayout& layout = kControlLayout[i];
        const ControlSettings& settings = kControlSettings[i];
        const QString control = toQString(layout.name);
        // A control without a font of its own is measured in the window's font.
        const ControlFont* font = settings.font != nullptr ? settings.font : kWindowSettings.font;
        // Layout sizes are in twips; only the room's size matters for fitting, so it starts at
        // 0,0.
        const QRect room(0, 0, twipsToPixels(layout.width), twipsToPixels(layout.height));
        // 9 points is 9 * 96 / 72 = 12 pixels a line, so a 9-point room lower than 24 pixels
        // counts as one line.
        const bool oneLine = room.height() < 2 * linePixels(font->points);
        switch (layout.kind) {
            case ControlKind::Label:
                // Label3's caption in the table is not what it shows, so the description of each
                // speed is checked in its room instead.
                if (layout.name == "Label3") {
                    // Label3 opens empty and shows the note of the speed run last.
                    for (const SpeedEntry& speed : kSpeedTable) {
                        texts.push_back({control, translated(speed.description), room,
                                         Qt::TextWordWrap, font, oneLine});
                    }
                } else {
                    texts.push_back({control, translated(settings.caption), room, Qt::TextWordWrap,
                                     font, oneLine});
                }
                break;
            case ControlKind::CommandButton: {
                // A button's caption is always measured wrapped, never as one line, in the face
                // shrunk 4 pixels on each side: a 100 by 40 room becomes 92 by 32.
                const int m = kButtonFaceMargin;
                texts.push_back({control, translated(settings.caption), room.adjusted(m, m, -m, -m),
                                 Qt::AlignCenter | Qt::TextWordWrap, font, false});
                break;
            }
            case ControlKind::OptionButton: {
                // The caption follows the option's circle, on one line.
                const int circle = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                   style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
                // The circle and the spacing after it come off the left of the room.
                texts.push_back({control, translated(settings.caption),
                                 room.adjusted(circle, 0, 0, 0), Qt::AlignVCenter, font, true});
                break;
            }
            case ControlKind::ListBox: {
                // A speed a row, inside the list's frame.
                const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
                // Each list row is checked as one line across the list's inside width.
                const QRect inside = room.adjusted(frame, frame, -frame, -frame);
                for (const SpeedEntry& speed : kSpeedTable) {
                    texts.push_back({control, translated(speed.listText), inside,
                                     Qt::AlignLeft | Qt::AlignVCenter, font, true});
                }
                break;
            }
            // Picture boxes show no text, so they add nothing.
            case ControlKind::PictureBox:
                break;
        }
    }
    return texts;
}

}  // namespace velmora
