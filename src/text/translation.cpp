// SPDX-License-Identifier: MIT
#include "text/translation.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>

#include "text/translatable.h"

namespace velmora {

namespace {

// Where the build puts the compiled translations: velmora_en.qm, ...
QString translationsDirectory() { return QStringLiteral(":/i18n"); }
// fileName and separator together give the prefix "velmora_" of each translation file, used both
// to load one and to list them all.
QString fileName() { return QStringLiteral("velmora"); }
QString separator() { return QStringLiteral("_"); }

// None while the window is Japanese.
std::unique_ptr<QTranslator>& chosenTranslation() {
    // A function-local static, made on first use; chooseLanguage replaces what it holds and
    // translated reads it.
    static std::unique_ptr<QTranslator> translation;
    return translation;
}

}  // namespace

QString chooseLanguage(const QStringList& uiLanguages) {
    std::unique_ptr<QTranslator>& chosen = chosenTranslation();
    // Cleared first, so a call that finds nothing leaves the window Japanese rather than keeping
    // an earlier choice.
    chosen.reset();
    for (const QString& name : uiLanguages) {
        const QLocale language(name);
        // Japanese needs no file; stopping here keeps the source texts even when a later language
        // has a translation, so ["ja", "en"] stays Japanese.
        if (language.language() == QLocale::Japanese) {
            break;
        }
        // Tries the language with its country and script, then alone: en_GB
        // finds velmora_en.
        auto translation = std::make_unique<QTranslator>();
        // On failure this translator is dropped and the next preferred language is tried.
        if (translation->load(language, fileName(), separator(), translationsDirectory())) {
            chosen = std::move(translation);
            // The language recorded in the loaded file, not the name asked for.
            return chosen->language();
        }
    }
    return {};
}

QString chooseUserLanguage() { return chooseLanguage(QLocale::system().uiLanguages()); }

QString translated(std::string_view text) {
    // The size is passed, so the view need not end in a NUL.
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const std::unique_ptr<QTranslator>& chosen = chosenTranslation();
    if (!chosen) {
        return source;
    }
    // translate takes a NUL-terminated key, hence the std::string copy; an empty result means the
    // file lacks the text, so the source is shown.
    const QString translation = chosen->translate(kTextContext, std::string(text).c_str());
    return translation.isEmpty() ? source : translation;
}

QStringList builtInLanguages() {
    QStringList languages;
    // Matches velmora_*.qm; completeBaseName drops ".qm" and sliced drops the prefix, so
    // velmora_en.qm gives "en".
    const QString prefix = fileName() + separator();
    const QDir directory(translationsDirectory());
    for (const QString& file :
         directory.entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        languages.append(QFileInfo(file).completeBaseName().sliced(prefix.size()));
    }
    return languages;
}

}  // namespace velmora
