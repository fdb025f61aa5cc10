// SPDX-License-Identifier: MIT
#pragma once

// Marks a text the window shows where it stands, as Qt's QT_TRANSLATE_NOOP
// does and without Qt: lupdate gathers the marked texts into the
// translators' files (translations/), while the program keeps and compares
// each text as written, in Japanese, and shows it translated
// (text/translation.h). `context` is always kTextContext, spelled out
// because lupdate reads it from the source.
#define TRANSLATABLE(context, text) text

namespace velmora {

inline constexpr char kTextContext[] = "velmora";

}  // namespace velmora
