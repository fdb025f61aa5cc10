// SPDX-License-Identifier: MIT
#include "window/look/font_substitutions.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QResource>
#include <QSet>
#include <QStringList>
#include <memory>

#include "text/locale_charset.h"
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

// The largest scale, in steps, at which every text of the row fits when
// drawn in `family`.
double fittingScale(const FontFace& row, const QString& family) {
    double scale = 1.0;
    for (int step = 0; step < kFitSteps && !everyTextFits(row, family, scale); ++step) {
        scale -= kFitStep;
    }
    return scale;
}

// Whether `family` has a glyph of its own for every character of the
// texts drawn in the row's requested family.
bool drawsEveryText(const FontFace& row, const QString& family) {
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(font);
    for (const TextToFit& text : textsToFit()) {
        if (text.font->family != row.requested) {
            continue;
        }
        for (const char32_t character : text.text.toUcs4()) {
            if (!metrics.inFontUcs4(character)) {
                return false;
            }
        }
    }
    return true;
}

// Every name fontconfig knows the faces called `name` by, in any language.
QSet<QString> namesOfFace(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, utf8.constData(), nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> faces(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    QSet<QString> names;
    for (int face = 0; faces != nullptr && face < faces->nfont; ++face) {
        FcChar8* family = nullptr;
        for (int i = 0;
             FcPatternGetString(faces->fonts[face], FC_FAMILY, i, &family) == FcResultMatch; ++i) {
            names.insert(QString::fromUtf8(reinterpret_cast<const char*>(family)));
        }
    }
    return names;
}

// The name under which Qt lists the installed face called `name`, found by
// any of the face's names: under a Japanese locale Qt lists IPAPGothic as
// "IPA Pゴシック". Empty when no installed face has that name.
QString installedFamily(std::string_view name) {
    const QString wanted = toQString(name);
    const QStringList listed = QFontDatabase::families();
    if (listed.contains(wanted)) {
        return wanted;
    }
    for (const QString& other : namesOfFace(wanted)) {
        if (listed.contains(other)) {
            return other;
        }
    }
    return {};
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
    if (const QString face = installedFamily(row.face); !face.isEmpty()) {
        return {face};
    }
    // Of the installed fallbacks, the one that keeps the largest size; with
    // none of them, any installed face of Japanese that draws every text.
    Resolution fallback{{}, 0.0, false};
    for (std::string_view name : row.fallbacks) {
        const QString family = installedFamily(name);
        if (family.isEmpty() || !drawsEveryText(row, family)) {
            continue;
        }
        if (const double scale = fittingScale(row, family); scale > fallback.scale) {
            fallback = {family, scale, false};
        }
    }
    if (fallback.family.isEmpty()) {
        for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
            if (drawsEveryText(row, family)) {
                fallback = {family, fittingScale(row, family), false};
                break;
            }
        }
    }
    if (fallback.family.isEmpty()) {
        return {{}, 1.0, false};
    }
    writeErrorLine(QStringLiteral("velmora: the font %1 is not installed (Debian package %2); its "
                                  "texts are drawn in %3 at %4% of their size instead")
                       .arg(toQString(row.face), toQString(row.debianPackage), fallback.family)
                       .arg(qRound(fallback.scale * 100)));
    return fallback;
}

}  // namespace

const Resolution& ResolvedFonts::resolution(std::size_t row) {
    if (!resolutions_[row]) {
        resolutions_[row] = resolve(kFontFaces[row]);
    }
    return *resolutions_[row];
}

QFont ResolvedFonts::font(std::string_view requested, int points, bool bold) {
    for (std::size_t row = 0; row < kFontFaces.size(); ++row) {
        if (kFontFaces[row].requested == requested) {
            const Resolution& resolution = this->resolution(row);
            QFont font = fontAt(resolution.family, points * resolution.scale, bold);
            if (resolution.faceInstalled) {
                font.setStyleStrategy(kFaceStrategy);
            }
            return font;
        }
    }
    return fontAt(toQString(requested), points, bold);
}

namespace {

// Whether fontconfig read its configuration file: without it, as where it
// cannot open a file under a limit of open files, it finds no font at all,
// and every face looks missing, installed or not.
bool fontLibraryConfigured() {
    const std::unique_ptr<FcChar8, decltype(&FcStrFree)> configuration(
        FcConfigGetFilename(nullptr, nullptr), FcStrFree);
    const std::unique_ptr<FcStrList, decltype(&FcStrListDone)> read(FcConfigGetConfigFiles(nullptr),
                                                                    FcStrListDone);
    if (configuration == nullptr || read == nullptr) {
        return false;
    }
    while (const FcChar8* file = FcStrListNext(read.get())) {
        if (FcStrCmp(file, configuration.get()) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> ResolvedFonts::textsWithoutAFace() {
    for (std::size_t row = 0; row < kFontFaces.size(); ++row) {
        if (resolution(row).family.isEmpty()) {
            if (!fontLibraryConfigured()) {
                return "velmora: the font library, fontconfig, could not read its configuration, "
                       "so it finds no font at all; its own line above says why";
            }
            return "velmora: no installed font can draw its Japanese texts; install " +
                   std::string(kFontFaces[row].face) + " (Debian package " +
                   std::string(kFontFaces[row].debianPackage) + ")";
        }
    }
    return std::nullopt;
}

ResolvedFonts& programFonts() {
    static ResolvedFonts fonts;
    return fonts;
}

}  // namespace velmora
