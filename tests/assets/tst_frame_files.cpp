// SPDX-License-Identifier: MIT
// The twelve committed frame files at 1x, 2x and 3x: their format to the
// byte, the three still images that repeat a first frame, and black drawings
// on white that keep inside their margins.

#include <QTest>
#include <array>

#include "frame_file.h"

namespace {

// One row per picture box with the side its 1x frame must have; addFrameRows multiplies that side
// by each scale, so Picture5 at 3x expects 648 by 648 pixels.
struct FrameFormat {
    const char* pictureBox;
    int side;  // width and height at 1x
};

// Every frame is committed at each of these scales, so addFrameRows pairs each one with every
// entry of kFrames, giving 36 test rows.
constexpr std::array<int, 3> kScales{1, 2, 3};

// Picture5 and Picture7 are 216 pixels a side and the rest 217. Picture5 must equal Picture7 byte
// for byte in stillImageRepeatsTheFirstFrame, so their sides have to agree.
constexpr std::array<FrameFormat, 12> kFrames{{
    {"Picture1", 217},
    {"Picture2", 217},
    {"Picture3", 217},
    {"Picture4", 217},
    {"Picture5", 216},
    {"Picture6", 217},
    {"Picture7", 216},
    {"Picture8", 217},
    {"Picture9", 217},
    {"Picture10", 217},
    {"Picture11", 217},
    {"Picture12", 217},
}};

// One header field to check: its name for the failure message, its byte offset and width as
// FrameFile::field reads them, and the value it must hold.
struct HeaderField {
    const char* name;
    int offset;
    int size;
    quint32 value;
};

// The 1078 bytes of headers and palette, then side rows each padded to a multiple of four bytes,
// then two trailing bytes. For side 217 each row takes 220 bytes, so the file is 1078 + 220 * 217
// + 2 = 48820 bytes.
constexpr quint32 fileSize(int side) { return 1078 + (side + 3) / 4 * 4 * side + 2; }

// The expected headers of an uncompressed 8-bit BMP. The signature is built so that it reads as
// the little-endian bytes "BM". bfOffBits 1078 is the 54 header bytes plus 256 four-byte palette
// entries.
constexpr std::array<HeaderField, 16> headerFields(int side) {
    return {{
        {"signature", 0, 2, 'B' | 'M' << 8},
        {"bfSize", 2, 4, fileSize(side)},
        {"bfReserved1", 6, 2, 0},
        {"bfReserved2", 8, 2, 0},
        {"bfOffBits", 10, 4, 1078},
        {"biSize", 14, 4, 40},
        {"biWidth", 18, 4, quint32(side)},
        {"biHeight", 22, 4, quint32(side)},
        {"biPlanes", 26, 2, 1},
        {"biBitCount", 28, 2, 8},
        {"biCompression", 30, 4, 0},
        {"biSizeImage", 34, 4, 0},
        {"biXPelsPerMeter", 38, 4, 2834},
        {"biYPelsPerMeter", 42, 4, 2834},
        {"biClrUsed", 46, 4, 0},
        {"biClrImportant", 50, 4, 0},
    }};
}

// Where the drawings must keep at 1x, so a display box loses only white
// margin; at 2x and 3x the same picture pixels, each that many device pixels.
constexpr int kFirstColumn = 14;
// The bounds are inclusive. At scale s a black pixel may reach column (kLastColumn + 1) * s - 1,
// which is 635 at 3x, and the rows work the same way.
constexpr int kLastColumn = 211;
constexpr int kFirstRow = 2;
constexpr int kLastRow = 203;

// Shared by the format test and the margin test. Each row is named like Picture5@2x and carries
// the picture box, the scale and the expected side in device pixels.
void addFrameRows() {
    QTest::addColumn<QString>("pictureBox");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("side");
    for (int scale : kScales)
        for (const FrameFormat& frame : kFrames) {
            QString name = FrameFile::name(frame.pictureBox, scale);
            QTest::newRow(qPrintable(name))
                << QString(frame.pictureBox) << scale << frame.side * scale;
        }
}

}  // namespace

class TestFrameFiles : public QObject {
    Q_OBJECT

private slots:
    void hasTheFormatToTheByte_data() { addFrameRows(); }
    void hasTheFormatToTheByte() {
        QFETCH(QString, pictureBox);
        QFETCH(int, scale);
        QFETCH(int, side);
        FrameFile frame = FrameFile::load(pictureBox, scale);
        // A missing file loads empty and fails here. A passing size check also keeps the header,
        // palette and padding reads below inside the bytes.
        QCOMPARE(frame.bytes.size(), qsizetype(fileSize(side)));
        for (const HeaderField& f : headerFields(side))
            QVERIFY2(frame.field(f.offset, f.size) == f.value,
                     qPrintable(QString("%1 is %2, not %3")
                                    .arg(f.name)
                                    .arg(frame.field(f.offset, f.size))
                                    .arg(f.value)));
        // Palette entry k starts at byte 54 + 4k and holds blue, green, red and a zero byte. Read
        // little-endian, it must equal k in each colour byte, so index 0 is black and index 255 is
        // white.
        for (quint32 k = 0; k < 256; ++k)
            QVERIFY2(frame.field(54 + 4 * int(k), 4) == (k << 16 | k << 8 | k),
                     qPrintable(QString("palette entry %1 is not grey %1").arg(k)));
        int rowBytes = frame.rowBytes();
        // Stored rows are walked in file order from the pixel offset. The bytes past the side in
        // each row are padding and must be zero, for example 3 bytes per row when the side is 217
        // and rowBytes is 220.
        for (int row = 0; row < side; ++row)
            for (int pad = side; pad < rowBytes; ++pad)
                QVERIFY2(frame.bytes[FrameFile::kPixelOffset + row * rowBytes + pad] == 0,
                         qPrintable(QString("padding of stored row %1 is not 0").arg(row)));
        // The two extra bytes that fileSize counts after the last row must also be zero.
        QCOMPARE(frame.bytes.right(2), QByteArray(2, '\0'));
    }

    void stillImageRepeatsTheFirstFrame_data() {
        QTest::addColumn<QString>("still");
        QTest::addColumn<QString>("firstFrame");
        QTest::addColumn<int>("scale");
        struct View {
            const char* name;
            const char* still;
            const char* firstFrame;
        };
        // Each still view is named after the view it shows. Picture4 must repeat Picture1,
        // Picture5 must repeat Picture7 and Picture6 must repeat Picture10, each at every scale.
        constexpr std::array<View, 3> kViews{{
            {"front", "Picture4", "Picture1"},
            {"oblique", "Picture5", "Picture7"},
            {"side", "Picture6", "Picture10"},
        }};
        for (int scale : kScales)
            for (const View& view : kViews)
                QTest::addRow("%s@%dx", view.name, scale)
                    << QString(view.still) << QString(view.firstFrame) << scale;
    }
    void stillImageRepeatsTheFirstFrame() {
        QFETCH(QString, still);
        QFETCH(QString, firstFrame);
        QFETCH(int, scale);
        QByteArray stillBytes = FrameFile::load(still, scale).bytes;
        // Without this check, two missing files would both load empty and compare equal.
        QVERIFY(!stillBytes.isEmpty());
        QVERIFY2(stillBytes == FrameFile::load(firstFrame, scale).bytes,
                 qPrintable(FrameFile::name(still, scale) + " differs from " +
                            FrameFile::name(firstFrame, scale)));
    }

    void drawsBlackOnWhiteInsideTheMargins_data() { addFrameRows(); }
    void drawsBlackOnWhiteInsideTheMargins() {
        QFETCH(QString, pictureBox);
        QFETCH(int, scale);
        QFETCH(int, side);
        FrameFile frame = FrameFile::load(pictureBox, scale);
        // The size check stops a short or missing file before any pixel row is read.
        QCOMPARE(frame.bytes.size(), qsizetype(fileSize(side)));
        // The count feeds the final bound check. The lower limit of 1000 is the same at every
        // scale, while the upper limit grows with the area: 47089 / 10 = 4708 for a 217-pixel 1x
        // frame.
        int blackPixels = 0;
        // QFAIL rather than QVERIFY2 per pixel, whose message would be built
        // for each of up to 400,000 pixels.
        for (int row = 0; row < side; ++row) {
            const quint8* pixels = frame.pixelRow(row);
            for (int column = 0; column < side; ++column) {
                quint8 index = pixels[column];
                // Only indices 0 and 255, which are black and white in the grey palette, may
                // appear. Any grey from smoothing stops the test at its first pixel.
                if (index != 0 && index != 255)
                    QFAIL(qPrintable(
                        QString("index %1 at (%2, %3)").arg(index).arg(column).arg(row)));
                if (index != 0) continue;
                ++blackPixels;
                // The margins scale with the device pixels. At 2x the first allowed column is 28
                // and the first allowed row is 4.
                if (column < kFirstColumn * scale || column >= (kLastColumn + 1) * scale ||
                    row < kFirstRow * scale || row >= (kLastRow + 1) * scale)
                    QFAIL(qPrintable(
                        QString("black at (%1, %2), in the margin").arg(column).arg(row)));
            }
        }
        // A propeller's wire-frame, not a stray dot: thousands of pixels, yet
        // most of the picture stays white.
        QVERIFY2(blackPixels > 1000 && blackPixels < side * side / 10,
                 qPrintable(QString("%1 black pixels").arg(blackPixels)));
    }
};

QTEST_MAIN(TestFrameFiles)
#include "tst_frame_files.moc"
