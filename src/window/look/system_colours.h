// SPDX-License-Identifier: MIT
#pragma once

// The system colours the window uses, by their index in the classic system
// colour table, so the layout can name them the way the form was drawn.
// Each follows the user's colour scheme: a light scheme keeps the classic
// silver ground and teal title, a dark one takes its own ground, and every
// colour text is written in is kept readable on that ground.

#include <QColor>
#include <QPalette>
#include <array>
#include <optional>

#include "window/layout/layout_table.h"

namespace velmora {

struct SystemColourRow {
    int index;
    QPalette::ColorRole role;     // the palette's colour for it, NoRole where none fits
    std::optional<QRgb> classic;  // what a light scheme shows instead of the palette's colour
    double minimumContrast;       // against the ground, for colours text is written in
};

inline constexpr std::array<SystemColourRow, 4> kSystemColours{{
    // The title: 18-point text, readable at a lower contrast.
    {kDesktopBackground, QPalette::NoRole, qRgb(0, 128, 128), 2.5},
    {kHighlight, QPalette::Highlight, std::nullopt, 4.5},
    // The text of labels and option buttons.
    {kButtonText, QPalette::WindowText, std::nullopt, 4.5},
    {kInactiveCaptionText, QPalette::Window, qRgb(192, 192, 192), 0.0},
}};

// The colour of system colour `index` under `palette`; std::out_of_range for
// an index the table does not have.
QColor systemColour(int index, const QPalette& palette);

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double contrastRatio(const QColor& first, const QColor& second);

}  // namespace velmora
