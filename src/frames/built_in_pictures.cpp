// SPDX-License-Identifier: MIT
#include "frames/built_in_pictures.h"

#include <QResource>
#include <QString>
#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "frames/bmp_reader.h"
#include "frames/release_pages.h"

namespace velmora {

namespace {

// A file built in twice is decoded once: the display boxes open with the
// same files as their views' first frames, and pictures are never modified.
class DecodedFiles {
public:
    PictureHandle find(const QByteArray& data) const {
        for (const auto& [file, picture] : files_) {
            if (file == data) return picture;
        }
        return nullptr;
    }
    void add(QByteArray data, PictureHandle picture) {
        files_.emplace_back(std::move(data), std::move(picture));
    }

private:
    std::vector<std::pair<QByteArray, PictureHandle>> files_;
};

std::span<const std::uint8_t> bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

// The built-in drawing `name` decoded from its file's bytes; a BmpError
// names the file.
PictureHandle decodeBuiltIn(const std::string& file, std::span<const std::uint8_t> bytes,
                            std::string_view name) {
    try {
        PictureObject picture = decodeBmp(bytes);
        picture.builtInName = name;
        return std::make_shared<const PictureObject>(std::move(picture));
    } catch (const BmpError& error) {
        throw BmpError(file + ": " + error.field(), error.value(), error.expected());
    }
}

QByteArray builtInFile(const std::string& file, QResource::Compression* compression = nullptr) {
    const QResource resource(QStringLiteral(":/frames/") + QString::fromStdString(file));
    if (compression != nullptr) {
        *compression = resource.compressionAlgorithm();
    }
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

}  // namespace

FramePictures loadFramePictures() {
    FramePictures pictures;
    DecodedFiles decoded;
    std::vector<std::span<const std::uint8_t>> builtIn;
    for (std::string_view box : kPictureBoxes) {
        const std::string file = std::string(box) + ".bmp";
        // The files are built in uncompressed, so this is a view of the
        // program's own data, not a copy.
        QResource::Compression compression = QResource::NoCompression;
        const QByteArray data = builtInFile(file, &compression);
        if (compression == QResource::NoCompression) {
            builtIn.push_back(bytesOf(data));  // the program's own pages, not a copy
        }
        PictureHandle picture = decoded.find(data);
        if (picture == nullptr) {
            picture = decodeBuiltIn(file, bytesOf(data), box);
            decoded.add(data, picture);
        }
        pictures.emplace(box, std::move(picture));
    }
    // Decoded, the files are never read again.
    for (const std::span<const std::uint8_t> file : builtIn) {
        releaseResidentPages(file);
    }
    return pictures;
}

std::vector<std::uint32_t> greyPalette() {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t level = 0; level < 256; ++level) {
        palette.push_back(0xff000000 | level << 16 | level << 8 | level);
    }
    return palette;
}

PictureHandle decodeSharpDrawing(const std::string& file, std::span<const std::uint8_t> bytes,
                                 const PictureObject& picture, int scale) {
    PictureHandle drawing = decodeBuiltIn(file, bytes, picture.builtInName);
    // A box shows it in place of `picture`, at the same place, and paints
    // it straight from its bytes as grey levels.
    if (drawing->width != picture.width * scale) {
        throw BmpError(file + ": width", drawing->width,
                       std::to_string(scale) + " × " + std::to_string(picture.width));
    }
    if (drawing->height != picture.height * scale) {
        throw BmpError(file + ": height", drawing->height,
                       std::to_string(scale) + " × " + std::to_string(picture.height));
    }
    const std::vector<std::uint32_t> greys = greyPalette();
    if (drawing->palette != greys) {
        const auto differs = std::ranges::mismatch(drawing->palette, greys).in1;
        throw BmpError(file + ": palette entry", differs - drawing->palette.begin(),
                       "the 256 greys in order");
    }
    return drawing;
}

PictureHandle loadSharpDrawing(const PictureObject& picture, int scale) {
    const std::string file = picture.builtInName + "@" + std::to_string(scale) + "x.bmp";
    // Built in compressed: they are read only on a screen of their scale,
    // and then once, so the copy made here is short-lived.
    return decodeSharpDrawing(file, bytesOf(builtInFile(file)), picture, scale);
}

}  // namespace velmora
