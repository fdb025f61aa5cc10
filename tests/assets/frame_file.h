// SPDX-License-Identifier: MIT
#pragma once

// A committed frame file as the tests read it: its bytes, its header fields
// and its pixels as palette indices, with no BMP decoder in between.

#include <QByteArray>
#include <QFile>
#include <QString>

struct FrameFile {
    static constexpr int kPixelOffset = 1078;

    // Picture1 at scale 1, Picture1@2x at 2, as the generator names them.
    static QString name(const QString& pictureBox, int scale) {
        return scale == 1 ? pictureBox : QString("%1@%2x").arg(pictureBox).arg(scale);
    }

    static FrameFile load(const QString& pictureBox, int scale = 1) {
        QFile file(QStringLiteral(VELMORA_ASSETS_DIR "/frames/") + name(pictureBox, scale) +
                   ".bmp");
        FrameFile frame;
        if (file.open(QIODevice::ReadOnly)) frame.bytes = file.readAll();
        return frame;
    }

    // Little-endian, as BMP fields are; 0 past the end of the file.
    quint32 field(int offset, int size) const {
        quint32 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | quint8(offset + i < bytes.size() ? bytes[offset + i] : 0);
        return value;
    }

    int width() const { return int(field(18, 4)); }
    int height() const { return int(field(22, 4)); }
    int rowBytes() const { return (width() + 3) / 4 * 4; }

    // Whether every pixel row the header promises is in the file.
    bool holdsItsPixels() const {
        return bytes.size() >= kPixelOffset + qsizetype(rowBytes()) * height();
    }

    // The palette indices of a row counted from the top; the file stores the
    // bottom row first. Read a whole row at once: the pictures at 3x hold
    // 400,000 pixels.
    const quint8* pixelRow(int row) const {
        return reinterpret_cast<const quint8*>(bytes.constData()) + kPixelOffset +
               qsizetype(height() - 1 - row) * rowBytes();
    }
    quint8 index(int column, int row) const { return pixelRow(row)[column]; }
    bool black(int column, int row) const {
        return column >= 0 && row >= 0 && column < width() && row < height() &&
               index(column, row) == 0;
    }

    QByteArray bytes;
};
