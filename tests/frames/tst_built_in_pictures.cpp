// SPDX-License-Identifier: MIT
// The pictures built into the program decode to what Qt's own BMP decoder
// sees in the same files, pixel for pixel, and a file built in twice is one
// picture; a sharp drawing is checked as it is decoded, and a fault names
// its file.

#include <QImage>
#include <QTest>
#include <set>

#include "bmp_fixture.h"
#include "frames/bmp_reader.h"
#include "frames/built_in_pictures.h"

using velmora::kPictureBoxes;
using velmora::loadFramePictures;

// Registers BmpShape with Qt's metatype system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(velmora::testing::BmpShape)

class TestBuiltInPictures : public QObject {
    Q_OBJECT

private slots:
    void everyBoxHasItsPictureAsQtDecodesIt_data() {
        QTest::addColumn<QString>("box");
        for (std::string_view box : kPictureBoxes) {
            // Passes the view's size explicitly, so the text is taken from its length rather than
            // a terminator.
            QTest::newRow(box.data()) << QString::fromUtf8(box.data(), qsizetype(box.size()));
        }
    }
    void everyBoxHasItsPictureAsQtDecodesIt() {
        QFETCH(QString, box);
        // Static, so the built-in pictures are loaded once and shared by every data row of this
        // test function.
        static const velmora::FramePictures pictures = loadFramePictures();
        const auto found = pictures.find(box.toStdString());
        // QVERIFY returns from the test function when this fails, so the dereference on the next
        // line only runs on a found, non-null handle.
        QVERIFY(found != pictures.end() && found->second != nullptr);
        const velmora::PictureObject& picture = *found->second;

        // Qt decodes the same built-in resource; RGB32 makes each scanline entry a 32-bit
        // 0xffRRGGBB value, the form colourAt is compared with.
        const QImage image =
            QImage(":/frames/" + box + ".bmp", "BMP").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        QCOMPARE(picture.width, image.width());
        QCOMPARE(picture.height, image.height());
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Pixels are row-major from the top, so (x, y) is index y * width + x. The test
                // stops at the first pixel that differs and reports its position.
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
        // Compares the two handles themselves rather than decoding and comparing their pixels.
        QCOMPARE(pictures.at(display.toStdString()), pictures.at(firstFrame.toStdString()));
    }

    // Collects the address of each of the nine frame holders' pictures; nine distinct addresses
    // mean no two frames share a picture.
    void theNineFramesAreNinePictures() {
        const velmora::FramePictures pictures = loadFramePictures();
        std::set<const velmora::PictureObject*> frames;
        for (const char* holder : {"Picture1", "Picture2", "Picture3", "Picture7", "Picture8",
                                   "Picture9", "Picture10", "Picture11", "Picture12"}) {
            frames.insert(pictures.at(holder).get());
        }
        QCOMPARE(frames.size(), std::size_t(9));
    }

    // A 3 × 2 built-in picture and files offered as its sharp drawings.
    void aSharpDrawingIsCheckedAsItIsDecoded_data() {
        using velmora::testing::BmpShape;
        QTest::addColumn<BmpShape>("shape");
        QTest::addColumn<int>("scale");
        // Rows with an empty fault must decode; the others must throw a BmpError naming that
        // field.
        QTest::addColumn<QString>("fault");  // the field named, empty for none
        // Aggregate order is width then height, so {6, 4} is the 3 × 2 base doubled, with all
        // other members at their defaults.
        QTest::newRow("made for 2x") << BmpShape{6, 4} << 2 << QString();
        QTest::newRow("made for 3x") << BmpShape{9, 6} << 3 << QString();
        QTest::newRow("a column short") << BmpShape{5, 4} << 2 << "Picture7@2x.bmp: width";
        QTest::newRow("a row short") << BmpShape{9, 5} << 3 << "Picture7@3x.bmp: height";
        // The third member is coloursUsed, so this drawing carries 16 palette entries instead of
        // the full grey palette.
        QTest::newRow("16 greys") << BmpShape{6, 4, 16} << 2 << "Picture7@2x.bmp: palette entry";
        // A drawing the same size as the base, offered as 2x, is refused on its width first.
        QTest::newRow("the 1x size") << BmpShape{3, 2} << 2 << "Picture7@2x.bmp: width";
    }
    void aSharpDrawingIsCheckedAsItIsDecoded() {
        QFETCH(velmora::testing::BmpShape, shape);
        QFETCH(int, scale);
        QFETCH(QString, fault);
        // The base picture comes from the default fixture. Its name is set so the test can check
        // that the drawing carries it over.
        velmora::PictureObject picture = velmora::decodeBmp(velmora::testing::makeBmp({3, 2}));
        picture.builtInName = "Picture7";
        const std::string file = "Picture7@" + std::to_string(scale) + "x.bmp";
        const std::vector<std::uint8_t> bytes = velmora::testing::makeBmp(shape);
        try {
            const velmora::PictureHandle drawing =
                velmora::decodeSharpDrawing(file, bytes, picture, scale);
            // Reached only when decoding succeeded, so a row that expects a fault fails here.
            QVERIFY2(fault.isEmpty(), "no fault found");
            QCOMPARE(drawing->width, 3 * scale);
            QCOMPARE(drawing->height, 2 * scale);
            QCOMPARE(drawing->builtInName, std::string("Picture7"));
            QCOMPARE(drawing->palette, velmora::greyPalette());
        } catch (const velmora::BmpError& error) {
            // For a row expecting no fault, an unexpected throw fails here, because the named
            // field is compared with the empty fault.
            QCOMPARE(QString::fromStdString(error.field()), fault);
        }
    }

    void aFileThatIsNoBitmapIsNamedToo() {
        // A 3 × 2 base with the grey palette and six zero pixels, enough to check the sharp
        // drawing against.
        const velmora::PictureObject picture{3, 2, velmora::greyPalette(),
                                             std::vector<std::uint8_t>(6), "Picture9"};
        // Four bytes whose second signature byte is not 'M'. The test only requires the fault to
        // start with the file name and ": ".
        const std::vector<std::uint8_t> notABitmap{'B', 'X', 0, 0};
        try {
            velmora::decodeSharpDrawing("Picture9@2x.bmp", notABitmap, picture, 2);
            QFAIL("decoded");
        } catch (const velmora::BmpError& error) {
            QVERIFY2(error.field().starts_with("Picture9@2x.bmp: "), error.what());
        }
    }
};

QTEST_APPLESS_MAIN(TestBuiltInPictures)
#include "tst_built_in_pictures.moc"
