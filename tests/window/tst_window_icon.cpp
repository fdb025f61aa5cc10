// SPDX-License-Identifier: MIT
// The icon built in as raw pixels shows exactly the committed PNG files.

#include <QTest>

#include "window/look/window_icon.h"

// Compares the icon from builtInWindowIcon with the PNG files under VELMORA_ASSETS_DIR, at 16 and
// at 32 pixels a side.
class TestWindowIcon : public QObject {
    Q_OBJECT

private slots:
    void showsTheCommittedPictures_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("16 x 16") << 16;
        QTest::newRow("32 x 32") << 32;
    }
    void showsTheCommittedPictures() {
        QFETCH(int, side);
        // Both sides are converted to RGBA8888, so storage format alone cannot differ; a missing
        // file gives a null image and fails the next check.
        const QImage committed =
            QImage(QStringLiteral(VELMORA_ASSETS_DIR "/icon/velmora-%1.png").arg(side))
                .convertToFormat(QImage::Format_RGBA8888);
        QVERIFY(!committed.isNull());
        const QIcon icon = velmora::builtInWindowIcon();
        // The exact size must be present, since pixmap() may otherwise return a scaled picture.
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        QCOMPARE(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_RGBA8888),
                 committed);
    }
};

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"
