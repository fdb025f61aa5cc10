// SPDX-License-Identifier: MIT
#include "text/locale_charset.h"

#include <climits>
#include <clocale>
#include <cwchar>
#include <iostream>

namespace velmora {

namespace {

// A byte kept by fromLocaleCharset: U+DC00 and the byte, a code no charset
// decodes to.
constexpr char16_t kKeptByte = 0xDC00;

bool isKeptByte(char16_t unit) { return unit >= kKeptByte && unit <= kKeptByte + 0xFF; }

// The user's character type, read from the environment: the program's own
// may differ from it, set by Qt or by nobody yet. While it lives, the C
// library's conversions of this thread are in it.
class UserCharset {
public:
    UserCharset()
        : locale_(newlocale(LC_CTYPE_MASK, "", locale_t{})),
          fallback_(locale_ == locale_t{} ? newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{})
                                          : locale_t{}),
          previous_(uselocale(locale_ != locale_t{} ? locale_ : fallback_)) {}
    ~UserCharset() {
        uselocale(previous_);
        for (const locale_t made : {locale_, fallback_}) {
            if (made != locale_t{}) freelocale(made);
        }
    }
    UserCharset(const UserCharset&) = delete;
    UserCharset& operator=(const UserCharset&) = delete;

private:
    locale_t locale_;
    locale_t fallback_;
    locale_t previous_;
};

}  // namespace

QByteArray toLocaleCharset(const QString& text) {
    const UserCharset charset;
    QByteArray bytes;
    std::mbstate_t state{};
    char code[MB_LEN_MAX];
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (isKeptByte(unit)) {
            bytes.append(static_cast<char>(unit - kKeptByte));
            continue;
        }
        char32_t character = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(unit, text[++i].unicode());
        }
        const std::size_t length = std::wcrtomb(code, static_cast<wchar_t>(character), &state);
        if (length == static_cast<std::size_t>(-1)) {
            bytes.append('?');
            state = {};
        } else {
            bytes.append(code, static_cast<qsizetype>(length));
        }
    }
    return bytes;
}

QString fromLocaleCharset(const QByteArray& bytes) {
    const UserCharset charset;
    QString text;
    std::mbstate_t state{};
    for (qsizetype i = 0; i < bytes.size();) {
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, bytes.constData() + i,
                                                static_cast<std::size_t>(bytes.size() - i), &state);
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
            text.append(QChar(static_cast<char16_t>(kKeptByte + static_cast<uchar>(bytes[i]))));
            state = {};
            ++i;
            continue;
        }
        const auto ucs4 = static_cast<char32_t>(character);
        text.append(QString::fromUcs4(&ucs4, 1));
        // A NUL byte reads as a character of length 0.
        i += length == 0 ? 1 : static_cast<qsizetype>(length);
    }
    return text;
}

QString environmentValue(const char* name) { return fromLocaleCharset(qgetenv(name)); }

void writeErrorLine(const QString& line) {
    const QByteArray bytes = toLocaleCharset(line);
    std::cerr.write(bytes.constData(), bytes.size()) << std::endl;
}

}  // namespace velmora
