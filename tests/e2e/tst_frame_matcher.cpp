// SPDX-License-Identifier: MIT
// The matcher the end-to-end tests see the display box through: it must find
// a frame where the box shows it and tell the three frames apart, at every
// scale the program draws for, and at 200 % take the 1x frame enlarged (a
// pixel copy) for none of the drawings made for that scale.

#include <QPainter>
#include <QTest>

#include "frame_matcher.h"

using velmora::e2e::Area;
using velmora::e2e::FrameMatcher;
using velmora::e2e::grabFromImage;
using velmora::e2e::Point;

namespace {

const QString kFrames = QStringLiteral(VELMORA_ASSETS_DIR "/frames/");

QString suffixFor(int scale) {
    return scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@%1x.bmp").arg(scale);
}

QImage frameFile(int picture, int scale) {
    QImage image(kFrames + QStringLiteral("Picture%1").arg(picture) + suffixFor(scale));
    if (image.isNull()) qFatal("cannot load Picture%d at scale %d", picture, scale);
    // Qt reads "@2x" in a name as a device pixel ratio; here pixels are pixels.
    image.setDevicePixelRatio(1);
    return image;
}

FrameMatcher matcherAt(int scale) {
    std::array<std::string, 3> paths;
    for (int i = 0; i < 3; ++i)
        paths[static_cast<std::size_t>(i)] =
            (kFrames + QStringLiteral("Picture%1").arg(7 + i) + suffixFor(scale)).toStdString();
    return FrameMatcher::fromFiles(paths, scale);
}

// A stretch of grey window around a white box showing `picture` at `corner`.
QImage screenShowing(const QImage& picture, Point corner) {
    QImage screen(picture.width() + 2 * corner.x, picture.height() + 2 * corner.y,
                  QImage::Format_RGB32);
    screen.fill(QColor(0xc0, 0xc0, 0xc0));
    QPainter painter(&screen);
    painter.drawImage(corner.x, corner.y, picture);
    return screen;
}

}  // namespace

class TestFrameMatcher : public QObject {
    Q_OBJECT

private slots:
    void findsAndTellsEachFrame_data() {
        QTest::addColumn<int>("scale");
        for (const int scale : {1, 2, 3}) QTest::addRow("%d00 %%", scale) << scale;
    }

    void findsAndTellsEachFrame() {
        QFETCH(int, scale);
        const FrameMatcher matcher = matcherAt(scale);
        const Point corner{5 * scale, 3 * scale};
        const Area search{0, 0, 12 * scale, 12 * scale};
        const std::optional<Point> found =
            matcher.locate(grabFromImage(screenShowing(frameFile(7, scale), corner)), search);
        QVERIFY(found);
        QCOMPARE(found->x, corner.x);
        QCOMPARE(found->y, corner.y);
        for (int frame = 1; frame <= 3; ++frame) {
            const QImage screen = screenShowing(frameFile(6 + frame, scale), corner);
            QCOMPARE(matcher.classify(grabFromImage(screen), corner), frame);
        }
    }

    void takesAPixelCopyForNoDrawing() {
        const FrameMatcher matcher = matcherAt(2);
        const Point corner{10, 6};
        for (int picture = 7; picture <= 9; ++picture) {
            const QImage copy = frameFile(picture, 1)
                                    .scaled(frameFile(picture, 2).size(), Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
            const auto grab = grabFromImage(screenShowing(copy, corner));
            QCOMPARE(matcher.classify(grab, corner), 0);
            if (picture == 7) QVERIFY(!matcher.locate(grab, {0, 0, 24, 24}));
        }
    }
};

QTEST_GUILESS_MAIN(TestFrameMatcher)
#include "tst_frame_matcher.moc"
