// SPDX-License-Identifier: MIT
#include "window/font_substitutions.h"

#include <QFont>
#include <QStringList>

#include "window/qt_text.h"

namespace velmora {

void installFontSubstitutions() {
    // Each row hands its substitutes to Qt in their listed order, so Qt tries them in that order
    // for the requested family.
    for (const FontSubstitution& row : kFontSubstitutions) {
        QStringList substitutes;
        for (std::string_view family : row.substitutes) {
            substitutes.append(toQString(family));
        }
        QFont::insertSubstitutions(toQString(row.requested), substitutes);
    }
}

}  // namespace velmora
