// SPDX-License-Identifier: MIT
#include "window/look/window_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <array>

namespace velmora {

namespace {

struct IconSize {
    int side;
    const char* file;  // RGBA bytes, row by row from the top
};

constexpr std::array<IconSize, 2> kIconSizes{{
    {16, ":/icon/velmora-16.rgba"},
    {32, ":/icon/velmora-32.rgba"},
}};

}  // namespace

QIcon builtInWindowIcon() {
    QIcon icon;
    for (const IconSize& size : kIconSizes) {
        const QResource pixels(QString::fromLatin1(size.file));
        if (pixels.size() != qint64(size.side) * size.side * 4) {
            continue;  // never read past the built-in bytes
        }
        const QImage image(pixels.data(), size.side, size.side, size.side * 4,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace velmora
