// SPDX-License-Identifier: MIT
// On a screen of more device pixels a picture box shows the built-in
// drawing made for them, chosen as it paints, so a change of screen shows
// the drawing for the new one; between the scales drawn, the next larger
// drawing scaled down smoothly, made once.

#include <QImage>
#include <QTest>

#include "frames/bmp_reader.h"
#include "frames/built_in_pictures.h"
#include "window/screen/sharp_drawings.h"
#include "window/widgets/picture_box_widget.h"
#include "window_test_support.h"

using velmora::loadSharpDrawing;
using velmora::PictureBoxWidget;
using velmora::PictureHandle;
using velmora::testing::boxShowing;
using velmora::testing::framePictures;

namespace {

// A display box's size.
constexpr QSize kDisplayBox(217, 209);

QImage rendered(QWidget& box, qreal devicePixelRatio) {
    QImage image((QSizeF(box.size()) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::red);
    box.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The share of neighbouring rows and columns with some black in them that
// repeat each other: about half for a picture enlarged pixel by pixel.
double repeatedShare(const QImage& image) {
    const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int lines = 0;
    int repeated = 0;
    const auto count = [&](int length, int across, auto pixelAt) {
        for (int i = 1; i < across; ++i) {
            bool inked = false;
            bool same = true;
            for (int j = 0; j < length; ++j) {
                inked = inked || pixelAt(i, j) || pixelAt(i - 1, j);
                same = same && pixelAt(i, j) == pixelAt(i - 1, j);
            }
            lines += inked ? 1 : 0;
            repeated += inked && same ? 1 : 0;
        }
    };
    count(image.width(), image.height(), [&](int row, int x) { return dark(x, row); });
    count(image.height(), image.width(), [&](int column, int y) { return dark(column, y); });
    return double(repeated) / lines;
}

}  // namespace

class TestSharpDrawings : public QObject {
    Q_OBJECT

private slots:
    void aBoxShowsTheDrawingMadeForItsRatio_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("scale");
        QTest::newRow("Picture7, the smaller oblique frame, at 2x") << "Picture7" << 2;
        QTest::newRow("Picture9 at 2x") << "Picture9" << 2;
        QTest::newRow("Picture12 at 3x") << "Picture12" << 3;
        QTest::newRow("Picture2 at 3x") << "Picture2" << 3;
    }
    void aBoxShowsTheDrawingMadeForItsRatio() {
        QFETCH(QString, frame);
        QFETCH(int, scale);
        velmora::PictureBoxShared shared;
        PictureBoxWidget box(nullptr, shared);
        box.resize(kDisplayBox);
        box.setPicture(framePictures().at(frame.toStdString()));
        const QImage shown = rendered(box, scale);
        QCOMPARE(shown,
                 boxShowing(*loadSharpDrawing(*framePictures().at(frame.toStdString()), scale),
                            kDisplayBox * scale));
        QVERIFY2(repeatedShare(shown) < 0.15, qPrintable(QString::number(repeatedShare(shown))));
    }

    // The drawing is chosen as the box paints: on a move to a screen of
    // another ratio, the next paint shows the drawing for it.
    void aChangeOfScreenShowsTheDrawingForTheNewRatio() {
        velmora::PictureBoxShared shared;
        PictureBoxWidget box(nullptr, shared);
        box.resize(kDisplayBox);
        box.setPicture(framePictures().at("Picture8"));
        const QImage atOne = boxShowing(*framePictures().at("Picture8"), kDisplayBox);
        const QImage atTwo =
            boxShowing(*loadSharpDrawing(*framePictures().at("Picture8"), 2), kDisplayBox * 2);
        QCOMPARE(rendered(box, 1), atOne);
        QCOMPARE(rendered(box, 2), atTwo);
        QCOMPARE(rendered(box, 1), atOne);
        QCOMPARE(rendered(box, 2), atTwo);
    }

    // Each still image is its view's first frame at every scale.
    void stillImagesAreTheFirstFramesAtEveryRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void stillImagesAreTheFirstFramesAtEveryRatio() {
        QFETCH(qreal, ratio);
        const std::pair<const char*, const char*> identities[] = {
            {"Picture4", "Picture1"}, {"Picture5", "Picture7"}, {"Picture6", "Picture10"}};
        velmora::SharpDrawings drawings;
        for (const auto& [still, first] : identities) {
            QCOMPARE(*drawings.forRatio(framePictures().at(still), ratio),
                     *drawings.forRatio(framePictures().at(first), ratio));
        }
    }

    // Between the scales drawn: the next larger drawing, scaled down
    // smoothly to the box's device pixels, once for the ratio.
    void aRatioBetweenScalesIsMadeOnceFromTheNextLarger_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("size");
        QTest::newRow("1.25") << 1.25 << 271;
        QTest::newRow("1.5") << 1.5 << 326;
        QTest::newRow("2.5") << 2.5 << 543;
    }
    void aRatioBetweenScalesIsMadeOnceFromTheNextLarger() {
        QFETCH(qreal, ratio);
        QFETCH(int, size);
        const PictureHandle frame = framePictures().at("Picture9");
        velmora::SharpDrawings drawings;
        const PictureHandle drawing = drawings.forRatio(frame, ratio);
        QCOMPARE(QSize(drawing->width, drawing->height), QSize(size, size));
        QCOMPARE(drawings.forRatio(frame, ratio), drawing);

        velmora::PictureBoxShared shared;
        PictureBoxWidget box(nullptr, shared);
        box.resize(kDisplayBox);
        box.setPicture(frame);
        const QImage shown = rendered(box, ratio);
        QCOMPARE(shown.copy(0, 0, size, shown.height()),
                 boxShowing(*drawing, QSize(size, shown.height())));
        QVERIFY2(repeatedShare(shown) < 0.15, qPrintable(QString::number(repeatedShare(shown))));
    }

    // A built-in file that does not load is told, once, and the box shows
    // the picture it has, enlarged as any other; painting never throws.
    void aSharpDrawingThatDoesNotLoadLeavesThePictureEnlarged() {
        int loads = 0;
        velmora::PictureBoxShared shared{
            velmora::SharpDrawings([&loads](const velmora::PictureObject&, int) -> PictureHandle {
                ++loads;
                throw velmora::BmpError("Picture9@2x.bmp: palette entry", 1,
                                        "the 256 greys in order");
            }),
            {}};
        PictureBoxWidget box(nullptr, shared);
        box.resize(kDisplayBox);
        box.setPicture(framePictures().at("Picture9"));
        velmora::PictureObject plain = *framePictures().at("Picture9");
        plain.builtInName.clear();
        velmora::PictureBoxShared plainShared;
        PictureBoxWidget plainBox(nullptr, plainShared);
        plainBox.resize(kDisplayBox);
        plainBox.setPicture(std::make_shared<const velmora::PictureObject>(plain));

        velmora::testing::CerrCapture cerr;
        QImage shown;
        QVERIFY_THROWS_NO_EXCEPTION(shown = rendered(box, 2));
        QCOMPARE(shown, rendered(plainBox, 2));
        QCOMPARE(rendered(box, 2), shown);
        QCOMPARE(loads, 1);
        QCOMPARE(QString::fromStdString(cerr.text()),
                 QStringLiteral("velmora: Picture9@2x.bmp: palette entry is 1, expected the 256 "
                                "greys in order\n"));
    }

    void atARatioOfOneNothingChanges() {
        const PictureHandle frame = framePictures().at("Picture5");
        QCOMPARE(velmora::SharpDrawings().forRatio(frame, 1.0), frame);
    }
};

QTEST_MAIN(TestSharpDrawings)
#include "tst_sharp_drawings.moc"
