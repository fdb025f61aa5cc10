// SPDX-License-Identifier: MIT
#pragma once

// The window's texts in the user's language. They are written in Japanese;
// a translation built into the program shows them in another language
// where the user prefers it.

#include <QString>
#include <QStringList>
#include <string_view>

namespace velmora {

// Chooses the language of the window from `uiLanguages`, the user's
// languages in order of preference as Qt reads them (QLocale::uiLanguages:
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The first that is Japanese or has
// a translation wins; none does, and the window stays Japanese. Returns the
// name of the translation chosen ("en"), empty for Japanese.
QString chooseLanguage(const QStringList& uiLanguages);

// The user's own choice, from the system locale.
QString chooseUserLanguage();

// `text`, a text marked TRANSLATABLE, in the chosen language: as it stands
// while the window is Japanese or the translation lacks it.
QString translated(std::string_view text);

// The names of the translations built in ("en"), for the checks that every
// language's texts fit and are drawn.
QStringList builtInLanguages();

}  // namespace velmora
