// SPDX-License-Identifier: MIT
#include "window/look/font_substitutions.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QResource>
#include <QStringList>
#include <iostream>

#include "window/layout/qt_text.h"
#include "window/look/texts_to_fit.h"

namespace velmora {

namespace {

// Every text the window shows in an installed face is in that face (a test
// holds them to it), so Qt need not look for other faces to merge; neither
// face has kerning, so shaping the texts changes no pixel.
constexpr QFont::StyleStrategy kFaceStrategy =
    QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping);

// A smaller fallback is tried in steps of 1/40 of the size, down to half.
constexpr int kFitSteps = 20;
constexpr double kFitStep = 0.025;

using Resolution = ResolvedFonts::Resolution;

QFont fontAt(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

bool everyTextFits(const FontFace& row, const QString& family, double scale) {
    for (const TextToFit& text : textsToFit()) {
        if (text.font->family != row.requested) {
            continue;
        }
        const QFontMetrics metrics(fontAt(family, text.font->points * scale, text.font->bold));
        const bool fits =
            text.oneLine
                ? metrics.horizontalAdvance(text.text) <= text.room.width()
                : text.room.contains(metrics.boundingRect(text.room, text.flags, text.text));
        if (!fits) {
            return false;
        }
    }
    return true;
}

// The built-in face's family, registered from the program's own bytes.
QString builtInFamily(std::string_view file) {
    const QResource resource(toQString(file));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(bytes));
    return families.isEmpty() ? QString() : families.first();
}

Resolution resolve(const FontFace& row) {
    if (!row.builtInFile.empty()) {
        if (const QString family = builtInFamily(row.builtInFile); !family.isEmpty()) {
            return {family};
        }
    }
    const QString face = toQString(row.face);
    if (QFontDatabase::hasFamily(face)) {
        return {face};
    }
    // Of the installed fallbacks, the one that keeps the largest size.
    Resolution fallback{QGuiApplication::font().family(), 0.0, false};
    for (std::string_view name : row.fallbacks) {
        const QString family = toQString(name);
        if (!QFontDatabase::hasFamily(family)) {
            continue;
        }
        double scale = 1.0;
        for (int step = 0; step < kFitSteps && !everyTextFits(row, family, scale); ++step) {
            scale -= kFitStep;
        }
        if (scale > fallback.scale) {
            fallback = {family, scale, false};
        }
    }
    if (fallback.scale == 0.0) {
        fallback.scale = 1.0;
    }
    std::cerr << "velmora: the font " << row.face << " is not installed (Debian package "
              << row.debianPackage << "); its texts are drawn in " << fallback.family.toStdString()
              << " at " << qRound(fallback.scale * 100) << "% of their size instead" << std::endl;
    return fallback;
}

}  // namespace

QFont ResolvedFonts::font(std::string_view requested, int points, bool bold) {
    for (std::size_t row = 0; row < kFontFaces.size(); ++row) {
        if (kFontFaces[row].requested == requested) {
            if (!resolutions_[row]) {
                resolutions_[row] = resolve(kFontFaces[row]);
            }
            const Resolution& resolution = *resolutions_[row];
            QFont font = fontAt(resolution.family, points * resolution.scale, bold);
            if (resolution.faceInstalled) {
                font.setStyleStrategy(kFaceStrategy);
            }
            return font;
        }
    }
    return fontAt(toQString(requested), points, bold);
}

ResolvedFonts& programFonts() {
    static ResolvedFonts fonts;
    return fonts;
}

}  // namespace velmora
