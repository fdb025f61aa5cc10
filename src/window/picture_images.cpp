#include "window/picture_images.h"

namespace velmora {

const QImage& PictureImages::imageFor(const PictureHandle& picture) {
    auto [entry, inserted] = entries_.try_emplace(picture.get());
    if (inserted) {
        // Pictures are never modified, so the image reads their palette
        // indices in place; the painter maps them to colours as it draws.
        QImage view(const_cast<uchar*>(picture->pixels.data()), picture->width, picture->height,
                    picture->width, QImage::Format_Indexed8);
        view.setColorTable(QList<QRgb>(picture->palette.begin(), picture->palette.end()));
        entry->second = Entry{picture, view};
    }
    return entry->second.image;
}

}  // namespace velmora
