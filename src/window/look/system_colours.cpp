// SPDX-License-Identifier: MIT
#include "window/look/system_colours.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace velmora {

namespace {

// Finds the row by its index field, not by its place in kSystemColours, so the table's order does
// not matter; an index no row carries throws std::out_of_range naming it, e.g. "no system colour
// 7".
const SystemColourRow& rowOf(int index) {
    const auto row = std::ranges::find(kSystemColours, index, &SystemColourRow::index);
    if (row == kSystemColours.end()) {
        throw std::out_of_range("no system colour " + std::to_string(index));
    }
    return *row;
}

// Each channel, 0 to 1, is made linear (below 0.04045 by dividing by 12.92, above by the 2.4 power
// curve) and then weighted; white gives 1 and black 0.
double relativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// A scheme counts as dark when its ground is less light than its text, whatever their absolute
// lightness.
bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

// A row with a classic colour shows it under a light scheme, and under any scheme when it has no
// palette role: kDesktopBackground stays teal even in a dark scheme, since its role is NoRole.
QColor schemeColour(const SystemColourRow& row, const QPalette& palette) {
    if (row.classic && (row.role == QPalette::NoRole || !isDark(palette))) {
        return QColor(*row.classic);
    }
    return palette.color(row.role);
}

// The same hue made lighter or darker, whichever the ground leaves more room
// for, just far enough to reach `minimum` in the 8-bit colour painted.
QColor readableOn(const QColor& ground, const QColor& colour, double minimum) {
    // A colour already readable is returned as it is, so only failing colours are searched.
    if (contrastRatio(colour, ground) >= minimum) {
        return colour;
    }
    const bool towardsWhite = contrastRatio(Qt::white, ground) > contrastRatio(Qt::black, ground);
    const QColor hsl = colour.toHsl();
    const auto withLightness = [&hsl](float lightness) {
        // Each candidate goes through rgb(), so it is tested as the 8-bit colour that will be
        // painted.
        return QColor(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).rgb());
    };
    // Bisection on HSL lightness between the failing value and the chosen extreme: 16 halvings
    // narrow the gap below 1/65536, finer than an 8-bit step, and the passing end is returned.
    float failing = hsl.lightnessF();
    float passing = towardsWhite ? 1.0F : 0.0F;
    for (int step = 0; step < 16; ++step) {
        const float middle = (failing + passing) / 2;
        (contrastRatio(withLightness(middle), ground) >= minimum ? passing : failing) = middle;
    }
    return withLightness(passing);
}

}  // namespace

QColor systemColour(int index, const QPalette& palette) {
    const SystemColourRow& row = rowOf(index);
    const QColor colour = schemeColour(row, palette);
    if (row.minimumContrast == 0.0) {
        return colour;
    }
    // Every text of the window stands on the window's own ground.
    return readableOn(schemeColour(rowOf(kWindowSettings.backColour), palette), colour,
                      row.minimumContrast);
}

// The order of the two colours does not matter, as minmax picks the darker; white against black
// gives (1 + 0.05) / (0 + 0.05) = 21.
double contrastRatio(const QColor& first, const QColor& second) {
    const auto [darker, lighter] =
        std::minmax({relativeLuminance(first), relativeLuminance(second)});
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace velmora
