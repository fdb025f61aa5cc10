// SPDX-License-Identifier: MIT
#pragma once

// Text in the charset of the user's locale, as LC_ALL, LC_CTYPE and LANG
// name it: UTF-8, EUC-JP, Shift_JIS, ASCII under C. Qt 6 takes every Unix
// locale for UTF-8 (QString::toLocal8Bit, QStringConverter::System), so a
// line written through it is unreadable under any other.

#include <QByteArray>
#include <QString>

namespace velmora {

// `text` in the locale's charset, a character it cannot show as '?'. A byte
// that fromLocaleCharset could not read comes back as that byte. Under a
// locale the system does not have, UTF-8, as Qt takes it.
QByteArray toLocaleCharset(const QString& text);

// `bytes` read in the locale's charset. A byte that is not a character of
// it is kept as a code of its own (a lone surrogate, U+DC00 and the byte),
// so that a path from the environment is written back byte for byte.
QString fromLocaleCharset(const QByteArray& bytes);

// The value of the environment variable `name`, read in the locale's
// charset; empty when it is not set.
QString environmentValue(const char* name);

// Writes `line` and a newline to standard error, in the locale's charset.
void writeErrorLine(const QString& line);

}  // namespace velmora
