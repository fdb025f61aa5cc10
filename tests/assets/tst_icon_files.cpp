// SPDX-License-Identifier: MIT
// The committed icon: a PNG at every size of the icon theme and one SVG,
// each showing the stack of three window pages, and the SVG drawing what the
// largest PNG shows; each PNG holds the pixels the icon's rectangles paint.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <array>
#include <set>

#include "icon_art.h"

namespace {

// VELMORA_ASSETS_DIR is pasted beside the folder name, so the two must form a single string
// literal.
QString iconPath(const QString& name) { return QStringLiteral(VELMORA_ASSETS_DIR "/icon/") + name; }

// Each size has one PNG named velmora-SIZE.png, and the 256 one is also the reference for the SVG.
constexpr std::array<int, 7> kThemeSizes{16, 24, 32, 48, 64, 128, 256};

constexpr QRgb kNavy = qRgb(0, 0, 128);
// Every opaque pixel must be one of these four colours. Navy alone marks the title bars that
// titleBars counts.
const std::set<QRgb> kIconColours{qRgb(0, 0, 0), kNavy, qRgb(128, 128, 128), qRgb(255, 255, 255)};

// The title bars: areas of navy pixels joined by their edges.
int titleBars(const QImage& image) {
    // The one-bit mask records pixels already joined to an area, so each navy pixel is counted
    // into exactly one area.
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    int areas = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kNavy || seen.pixelIndex(x, y)) continue;
            ++areas;
            // A flood fill with an explicit stack. Only the four edge neighbours join an area, so
            // two navy pixels touching only at a corner count as separate bars.
            std::vector<QPoint> todo{{x, y}};
            seen.setPixel(x, y, 1);
            while (!todo.empty()) {
                QPoint p = todo.back();
                todo.pop_back();
                for (QPoint next :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    // The bounds check comes first, so pixelIndex and pixel are never asked for a
                    // point outside the image.
                    if (!image.rect().contains(next) || seen.pixelIndex(next) ||
                        image.pixel(next) != kNavy)
                        continue;
                    seen.setPixel(next, 1);
                    todo.push_back(next);
                }
            }
        }
    return areas;
}

}  // namespace

class TestIconFiles : public QObject {
    Q_OBJECT

private slots:
    void pngShowsThreePages_data() {
        QTest::addColumn<int>("size");
        for (int size : kThemeSizes) QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void pngShowsThreePages() {
        QFETCH(int, size);
        QString name = QString("velmora-%1.png").arg(size);
        QImage png(iconPath(name));
        QVERIFY2(!png.isNull(), qPrintable(name + " does not load"));
        QCOMPARE(png.size(), QSize(size, size));
        QVERIFY(png.hasAlphaChannel());
        // Converting to ARGB32 lets pixel() values be compared directly with qRgb colours, which
        // carry alpha 255.
        QImage image = png.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // the desktop shows through the corners
        QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0);
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                QRgb p = image.pixel(x, y);
                // Fully clear pixels are skipped. Any other pixel must be fully opaque, so partial
                // alpha at an edge fails.
                if (qAlpha(p) == 0) continue;
                QVERIFY2(qAlpha(p) == 255 && kIconColours.count(p),
                         qPrintable(QString("colour %1 at (%2, %3)").arg(p, 0, 16).arg(x).arg(y)));
                ++opaque;
            }
        // More than a third of the pixels must be opaque; at size 16 that means over 85 of 256.
        QVERIFY2(opaque > size * size / 3, qPrintable(QString("%1 opaque pixels").arg(opaque)));
        // Three separate navy areas show the three stacked window pages.
        QCOMPARE(titleBars(image), 3);
    }

    // Compressed or not, a PNG holds exactly what the icon's rectangles paint.
    void pngHoldsThePaintedPixels_data() { pngShowsThreePages_data(); }
    void pngHoldsThePaintedPixels() {
        QFETCH(int, size);
        const QImage png = QImage(iconPath(QString("velmora-%1.png").arg(size)))
                               .convertToFormat(QImage::Format_ARGB32);
        const velmora::drawing::IconArt art = velmora::drawing::drawIcon(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int index = art.at(x, y);
                // A transparent index is expected as 0, with colour and alpha both zero. A PNG
                // whose clear pixels keep some colour under zero alpha therefore fails.
                QRgb painted = 0;
                if (index != velmora::drawing::kTransparent) {
                    const velmora::drawing::Rgb c = velmora::drawing::kIconPalette[index];
                    // The palette gives red, green and blue, and qRgb makes the expected pixel
                    // fully opaque.
                    painted = qRgb(c.red, c.green, c.blue);
                }
                QVERIFY2(png.pixel(x, y) == painted,
                         qPrintable(QString("PNG %1, painted %2 at (%3, %4)")
                                        .arg(png.pixel(x, y), 0, 16)
                                        .arg(painted, 0, 16)
                                        .arg(x)
                                        .arg(y)));
            }
    }

    void svgDrawsTheLargestPng() {
        QSvgRenderer svg(iconPath("velmora.svg"));
        QVERIFY2(svg.isValid(), "velmora.svg does not load");
        QImage png = QImage(iconPath("velmora-256.png")).convertToFormat(QImage::Format_ARGB32);
        // The SVG is drawn at its default size, which must be 256 by 256, and then compared pixel
        // for pixel. Any smoothing at an edge that the PNG does not hold fails.
        QCOMPARE(svg.defaultSize(), png.size());
        QImage drawn(png.size(), QImage::Format_ARGB32);
        // Clearing to transparent first makes unpainted pixels 0, which matches the PNG's clear
        // corners.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        // The painter is ended before any pixel of the image is read.
        painter.end();
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                QVERIFY2(drawn.pixel(x, y) == png.pixel(x, y),
                         qPrintable(QString("SVG %1, PNG %2 at (%3, %4)")
                                        .arg(drawn.pixel(x, y), 0, 16)
                                        .arg(png.pixel(x, y), 0, 16)
                                        .arg(x)
                                        .arg(y)));
    }
};

QTEST_MAIN(TestIconFiles)
#include "tst_icon_files.moc"
