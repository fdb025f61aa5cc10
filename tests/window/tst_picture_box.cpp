// SPDX-License-Identifier: MIT
// A picture box shows its picture unscaled from the top-left, clipped and
// never smoothed, and maps each frame into one image the box keeps.

#include <QImage>
#include <QTest>
#include <memory>

#include "window/screen/box_image.h"
#include "window/widgets/picture_box_widget.h"
#include "window_test_support.h"

using velmora::BoxImage;
using velmora::PictureBoxWidget;
using velmora::PictureHandle;
using velmora::PictureObject;

namespace {

// All three colours are fully opaque, with 0xff as the alpha byte, so a rendered RGB32 pixel can
// equal them exactly.
constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kWhite = 0xffffffff;
constexpr std::uint32_t kGrey = 0xff808080;

// A picture whose every pixel differs from its neighbours, so any shift,
// scaling or blending shows.
PictureHandle checkerboard(int width, int height) {
    // The three colours are the picture's palette; the pixels, filled in below, are indices into
    // it, and the members after them stay empty.
    PictureObject picture{width, height, {kBlack, kGrey, kWhite}, {}, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // (x + y) % 3 changes by one with every step across or down, so no pixel matches its
            // horizontal or vertical neighbour. For example, (0,0) gives 0 (black), (1,0) gives 1
            // (grey) and (1,1) gives 2 (white).
            picture.pixels.push_back(std::uint8_t((x + y) % 3));
        }
    }
    // The handle points to a const picture, so the test and the box can hold the same picture
    // without either changing it.
    return std::make_shared<const PictureObject>(std::move(picture));
}

QImage rendered(QWidget& box, qreal devicePixelRatio) {
    // The image is sized in device pixels: a 6x6 box at scale 3 gives 18x18. It is filled red
    // first, a colour that no checkerboard pixel has, so any pixel the box leaves unpainted fails
    // the comparison.
    QImage image(box.size() * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::red);
    box.render(&image);
    return image;
}

}  // namespace

class TestPictureBox : public QObject {
    Q_OBJECT

private slots:
    void drawsUnscaledFromTheTopLeftClippedToTheBox_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::newRow("larger than the box, like a frame in a display box")
            << QSize(9, 9) << QSize(9, 7);
        QTest::newRow("one pixel smaller, like the first oblique frame")
            << QSize(8, 8) << QSize(9, 7);
        QTest::newRow("a frame in a one-pixel holder") << QSize(9, 9) << QSize(1, 1);
    }
    void drawsUnscaledFromTheTopLeftClippedToTheBox() {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        velmora::PictureBoxShared shared;
        PictureBoxWidget widget(nullptr, shared);
        widget.resize(box);
        const PictureHandle shown = checkerboard(picture.width(), picture.height());
        widget.setPicture(shown);
        // The box must hand back the very handle it was given, not a copy of the picture.
        QCOMPARE(widget.Picture(), shown);
        QCOMPARE(rendered(widget, 1), velmora::testing::boxShowing(*shown, box));
    }

    void staysSharpAtEveryScaleFactor_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }
    void staysSharpAtEveryScaleFactor() {
        QFETCH(int, scale);
        velmora::PictureBoxShared shared;
        PictureBoxWidget widget(nullptr, shared);
        widget.resize(6, 6);
        const PictureHandle shown = checkerboard(6, 6);
        widget.setPicture(shown);
        const QImage image = rendered(widget, scale);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Device pixel (x, y) must show logical pixel (x / scale, y / scale). At scale 2,
                // device pixel (3, 5) maps to index 2 * 6 + 1 = 13. Any smoothing would blend
                // neighbours into colours the palette lacks.
                const std::uint32_t expected =
                    shown->colourAt(std::size_t(y / scale) * 6 + x / scale);
                if (image.pixel(x, y) != expected) {
                    QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(image.pixel(x, y), 0, 16)
                                         .arg(expected, 0, 16)));
                }
            }
        }
    }

    // A run paints nine pictures over and over: a box maps them into the
    // one image it keeps, never one image a picture, and only what it shows.
    void mapsEveryFrameIntoTheBoxsOwnImage() {
        BoxImage box;
        const PictureHandle first = checkerboard(4, 4);
        const PictureHandle second = checkerboard(5, 5);
        // The address of the box's pixel buffer is taken on the first show; every later show must
        // return that same address.
        const void* const screen = box.show(*first, QSize(3, 2)).constBits();
        for (int assignment = 0; assignment < 24; ++assignment) {
            // The shown picture alternates between 5x5 and 4x4, so the box must remap into its 3x2
            // image even when the source width changes.
            const PictureObject& shown = assignment % 2 == 0 ? *second : *first;
            const QImage& image = box.show(shown, QSize(3, 2));
            QCOMPARE(static_cast<const void*>(image.constBits()), screen);
            QCOMPARE(image.size(), QSize(3, 2));
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 3; ++x) {
                    // Each pixel is read at y * width + x with the shown picture's own width, so a
                    // stride left over from the other picture would fail here.
                    QCOMPARE(image.pixel(x, y), shown.colourAt(std::size_t(y * shown.width + x)));
                }
            }
        }
    }

    void keepsItsPictureWhenTheCallerLetsGo() {
        velmora::PictureBoxShared shared;
        PictureBoxWidget widget(nullptr, shared);
        widget.resize(4, 4);
        PictureHandle shown = checkerboard(4, 4);
        // A copy is taken before the handle is reset, so it can still be compared once the
        // widget's handle is the picture's only remaining owner.
        const PictureObject copy = *shown;
        widget.setPicture(shown);
        shown.reset();
        QCOMPARE(*widget.Picture(), copy);
        QCOMPARE(rendered(widget, 1), velmora::testing::boxShowing(copy, QSize(4, 4)));
    }
};

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
