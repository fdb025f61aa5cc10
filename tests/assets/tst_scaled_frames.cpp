// SPDX-License-Identifier: MIT
// The frames drawn for 2x and 3x device pixels: shrunk back to 1x each lands
// on its own 1x frame, and unlike an enlarged picture hardly any device row
// or column repeats its neighbour.

#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

#include "frame_file.h"

namespace {

constexpr std::array<const char*, 12> kPictureBoxes{
    "Picture1", "Picture2", "Picture3", "Picture4",  "Picture5",  "Picture6",
    "Picture7", "Picture8", "Picture9", "Picture10", "Picture11", "Picture12",
};

constexpr std::array<int, 2> kDeviceScales{2, 3};

// Black or white a pixel, rows from the top; off the picture is white.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<char> black;

    Ink(int w, int h) : width(w), height(h), black(std::size_t(w) * h, 0) {}

    static Ink of(const FrameFile& frame) {
        if (!frame.holdsItsPixels()) return Ink(0, 0);
        Ink ink(frame.width(), frame.height());
        for (int row = 0; row < ink.height; ++row) {
            const quint8* pixels = frame.pixelRow(row);
            for (int column = 0; column < ink.width; ++column)
                ink.set(column, row, pixels[column] == 0);
        }
        return ink;
    }

    bool at(int column, int row) const {
        return column >= 0 && row >= 0 && column < width && row < height &&
               black[std::size_t(row) * width + column];
    }
    void set(int column, int row, bool value) { black[std::size_t(row) * width + column] = value; }
    int count() const { return int(std::count(black.begin(), black.end(), 1)); }
};

// A picture pixel is black when any device pixel of its block is.
Ink shrunkBack(const Ink& drawing, int scale) {
    Ink shrunk(drawing.width / scale, drawing.height / scale);
    for (int row = 0; row < drawing.height; ++row)
        for (int column = 0; column < drawing.width; ++column)
            if (drawing.at(column, row)) shrunk.set(column / scale, row / scale, true);
    return shrunk;
}

// What a picture looks like when each pixel is simply made a block.
Ink enlarged(const Ink& picture, int scale) {
    Ink big(picture.width * scale, picture.height * scale);
    for (int row = 0; row < big.height; ++row)
        for (int column = 0; column < big.width; ++column)
            big.set(column, row, picture.at(column / scale, row / scale));
    return big;
}

// `found`: the share of the frame's black pixels that are black in `shrunk`
// moved by (dx, dy). `near`: the share of the moved drawing's black pixels
// within a pixel of the frame's, as its lines may spread into the
// neighbouring picture pixel.
struct Match {
    double found;
    double near;
};
Match match(const Ink& frame, const Ink& shrunk, int dx, int dy) {
    int found = 0;
    int near = 0;
    for (int row = 0; row < frame.height; ++row)
        for (int column = 0; column < frame.width; ++column) {
            if (frame.at(column, row) && shrunk.at(column - dx, row - dy)) ++found;
            if (!shrunk.at(column - dx, row - dy)) continue;
            bool close = false;
            for (int j = -1; j <= 1 && !close; ++j)
                for (int i = -1; i <= 1 && !close; ++i) close = frame.at(column + i, row + j);
            near += close;
        }
    return {double(found) / std::max(1, frame.count()), double(near) / std::max(1, shrunk.count())};
}

// Of the pairs of neighbouring rows, and of columns, that both hold ink, the
// share that are equal pixel for pixel.
double repeatedShare(const Ink& ink) {
    auto line = [&ink](bool isRow, int index) {
        std::vector<char> pixels;
        int length = isRow ? ink.width : ink.height;
        for (int k = 0; k < length; ++k)
            pixels.push_back(isRow ? ink.at(k, index) : ink.at(index, k));
        return pixels;
    };
    int pairs = 0;
    int repeated = 0;
    for (bool isRow : {true, false}) {
        int count = isRow ? ink.height : ink.width;
        std::vector<char> previous = line(isRow, 0);
        for (int index = 1; index < count; ++index) {
            std::vector<char> current = line(isRow, index);
            auto inked = [](const std::vector<char>& l) {
                return std::find(l.begin(), l.end(), 1) != l.end();
            };
            if (inked(previous) && inked(current)) {
                ++pairs;
                repeated += previous == current;
            }
            previous = std::move(current);
        }
    }
    return double(repeated) / std::max(1, pairs);
}

void addDrawingRows() {
    QTest::addColumn<QString>("pictureBox");
    QTest::addColumn<int>("scale");
    for (int scale : kDeviceScales)
        for (const char* pictureBox : kPictureBoxes)
            QTest::newRow(qPrintable(FrameFile::name(pictureBox, scale)))
                << QString(pictureBox) << scale;
}

}  // namespace

class TestScaledFrames : public QObject {
    Q_OBJECT

private slots:
    // Same model, view, turn and placement: every black pixel of the 1x frame
    // is found in the shrunk drawing, which adds nothing further than a pixel
    // away; moved by one pixel either way the match falls clearly.
    void shrunkBackLandsOnItsFrame_data() { addDrawingRows(); }
    void shrunkBackLandsOnItsFrame() {
        QFETCH(QString, pictureBox);
        QFETCH(int, scale);
        FrameFile frame = FrameFile::load(pictureBox);
        FrameFile drawing = FrameFile::load(pictureBox, scale);
        QVERIFY(!frame.bytes.isEmpty() && !drawing.bytes.isEmpty());
        QCOMPARE(drawing.width(), frame.width() * scale);
        QCOMPARE(drawing.height(), frame.height() * scale);
        Ink frameInk = Ink::of(frame);
        Ink shrunk = shrunkBack(Ink::of(drawing), scale);

        Match placed = match(frameInk, shrunk, 0, 0);
        double movedFound = 0;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            movedFound = std::max(movedFound, match(frameInk, shrunk, dx, dy).found);
        QString figures = QString("found %1, near %2, moved a pixel found %3")
                              .arg(placed.found, 0, 'f', 3)
                              .arg(placed.near, 0, 'f', 3)
                              .arg(movedFound, 0, 'f', 3);
        qInfo("%s", qPrintable(figures));
        QVERIFY2(placed.found >= 0.98 && placed.near >= 0.995, qPrintable(figures));
        QVERIFY2(movedFound <= placed.found - 0.08, qPrintable(figures));
    }

    // An enlarged picture repeats at least every other row and column; a
    // drawing for the device pixels only where its lines happen to.
    void drawnForTheDevicePixels_data() { addDrawingRows(); }
    void drawnForTheDevicePixels() {
        QFETCH(QString, pictureBox);
        QFETCH(int, scale);
        FrameFile frame = FrameFile::load(pictureBox);
        FrameFile drawing = FrameFile::load(pictureBox, scale);
        QVERIFY(!frame.bytes.isEmpty() && !drawing.bytes.isEmpty());

        double drawn = repeatedShare(Ink::of(drawing));
        double enlargedShare = repeatedShare(enlarged(Ink::of(frame), scale));
        QString figures = QString("repeated rows and columns: drawn %1, enlarged 1x %2")
                              .arg(drawn, 0, 'f', 3)
                              .arg(enlargedShare, 0, 'f', 3);
        qInfo("%s", qPrintable(figures));
        QVERIFY2(enlargedShare >= 0.45, qPrintable(figures));
        QVERIFY2(drawn <= 0.15, qPrintable(figures));
    }
};

QTEST_MAIN(TestScaledFrames)
#include "tst_scaled_frames.moc"
