// SPDX-License-Identifier: MIT
// The pictures built into the program decode to what Qt's own BMP decoder
// sees in the same files, pixel for pixel, and a file built in twice is one
// picture.

#include <QImage>
#include <QTest>
#include <set>

#include "frames/frame_store.h"

using velmora::kPictureBoxes;
using velmora::loadFramePictures;

// Checks the built-in pictures through the frame store's Picture type: each box's picture matches
// Qt's decoding pixel for pixel, each display box shares its view's first frame, and the nine
// frame holders are distinct.
class TestFrameStore : public QObject {
    Q_OBJECT

private slots:
    void everyBoxHasItsPictureAsQtDecodesIt_data() {
        QTest::addColumn<QString>("box");
        for (std::string_view box : kPictureBoxes) {
            QTest::newRow(box.data()) << QString::fromUtf8(box.data(), qsizetype(box.size()));
        }
    }
    void everyBoxHasItsPictureAsQtDecodesIt() {
        QFETCH(QString, box);
        // Static, so the pictures are loaded once for all rows rather than once per row.
        static const velmora::FramePictures pictures = loadFramePictures();
        const auto found = pictures.find(box.toStdString());
        QVERIFY(found != pictures.end() && found->second != nullptr);
        // Dereferenced only after the QVERIFY above, which returns early when the box is missing
        // or its handle is null.
        const velmora::Picture& picture = *found->second;

        const QImage image =
            QImage(":/frames/" + box + ".bmp", "BMP").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        QCOMPARE(picture.width, image.width());
        QCOMPARE(picture.height, image.height());
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Row-major index from the top: pixel (2, 1) of a 3-wide picture is index 5.
                if (picture.colourAt(std::size_t(y * picture.width + x)) != row[x]) {
                    QFAIL(qPrintable(QString("differs from Qt at (%1, %2)").arg(x).arg(y)));
                }
            }
        }
    }

    void aStillImageIsItsViewsFirstFrame_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("firstFrame");
        QTest::newRow("front") << "Picture4"
                               << "Picture1";
        QTest::newRow("oblique") << "Picture5"
                                 << "Picture7";
        QTest::newRow("side") << "Picture6"
                              << "Picture10";
    }
    void aStillImageIsItsViewsFirstFrame() {
        QFETCH(QString, display);
        QFETCH(QString, firstFrame);
        const velmora::FramePictures pictures = loadFramePictures();
        // Equal handles, not equal pixels: the display box and the view's first frame must hold
        // one picture.
        QCOMPARE(pictures.at(display.toStdString()), pictures.at(firstFrame.toStdString()));
    }

    void theNineFramesAreNinePictures() {
        const velmora::FramePictures pictures = loadFramePictures();
        std::set<const velmora::Picture*> frames;
        for (const char* holder : {"Picture1", "Picture2", "Picture3", "Picture7", "Picture8",
                                   "Picture9", "Picture10", "Picture11", "Picture12"}) {
            // Inserts raw addresses into the set, so two holders sharing one picture would leave
            // fewer than nine entries.
            frames.insert(pictures.at(holder).get());
        }
        QCOMPARE(frames.size(), std::size_t(9));
    }
};

QTEST_APPLESS_MAIN(TestFrameStore)
#include "tst_frame_store.moc"
