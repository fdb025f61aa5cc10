// SPDX-License-Identifier: MIT
// Each monitor's work area from what an X11 desktop publishes: GNOME's own
// area for each monitor, or the monitor less the strips panels reserve
// with _NET_WM_STRUT_PARTIAL, which are measured from the edges of the
// whole X screen. Three monitors side by side, as in the end-to-end tests:
// 1366 x 768, 3840 x 2160 and 1366 x 768, on a screen 6572 x 2160.

#include <QTest>
#include <vector>

#include "window/form/desktop_work_area.h"

using velmora::PublishedWorkAreas;

Q_DECLARE_METATYPE(std::vector<long>)

namespace {

constexpr QSize kRoot(6572, 2160);
constexpr QRect kLaptop(0, 0, 1366, 768);
constexpr QRect kExternal(1366, 0, 3840, 2160);

}  // namespace

class TestDesktopWorkArea : public QObject {
    Q_OBJECT

private slots:
    void takesThePanelsStripsOffTheMonitorsTheyLieOn_data() {
        QTest::addColumn<std::vector<long>>("strutPartial");
        QTest::addColumn<QRect>("laptop");
        QTest::addColumn<QRect>("external");
        // left, right, top, bottom, then each edge's first and last pixel
        QTest::newRow("none") << std::vector<long>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << kLaptop
                              << kExternal;
        QTest::newRow("a 44-pixel panel at the foot of the laptop")
            << std::vector<long>{0, 0, 0, 2160 - 768 + 44, 0, 0, 0, 0, 0, 0, 0, 1365}
            << QRect(0, 0, 1366, 724) << kExternal;
        QTest::newRow("a 32-pixel bar along the top of every monitor")
            << std::vector<long>{0, 0, 32, 0, 0, 0, 0, 0, 0, 6571, 0, 0} << QRect(0, 32, 1366, 736)
            << QRect(1366, 32, 3840, 2128);
        QTest::newRow("a 60-pixel dock down the left of the laptop")
            << std::vector<long>{60, 0, 0, 0, 0, 767, 0, 0, 0, 0, 0, 0} << QRect(60, 0, 1306, 768)
            << kExternal;
        QTest::newRow("a panel at the foot of the external monitor")
            << std::vector<long>{0, 0, 0, 48, 0, 0, 0, 0, 0, 0, 1366, 5205} << kLaptop
            << QRect(1366, 0, 3840, 2112);
        QTest::newRow("too few values") << std::vector<long>{0, 0, 0, 48} << kLaptop << kExternal;
    }
    void takesThePanelsStripsOffTheMonitorsTheyLieOn() {
        QFETCH(std::vector<long>, strutPartial);
        QFETCH(QRect, laptop);
        QFETCH(QRect, external);
        const PublishedWorkAreas published{{}, velmora::strutsOf(strutPartial, kRoot)};
        QCOMPARE(velmora::workAreaOf(kLaptop, published), laptop);
        QCOMPARE(velmora::workAreaOf(kExternal, published), external);
    }

    // GNOME publishes each monitor's work area, in any order, and it
    // stands over any strut.
    void takesTheAreaPublishedForEachMonitor() {
        const QRect laptopArea(0, 27, 1366, 741);
        const QRect externalArea(1366, 54, 3840, 2106);
        const std::vector<long> bar{0, 0, 27, 0, 0, 0, 0, 0, 0, 6571, 0, 0};
        const PublishedWorkAreas published{{externalArea, laptopArea},
                                           velmora::strutsOf(bar, kRoot)};
        QCOMPARE(velmora::workAreaOf(kLaptop, published), laptopArea);
        QCOMPARE(velmora::workAreaOf(kExternal, published), externalArea);
    }
};

QTEST_MAIN(TestDesktopWorkArea)
#include "tst_desktop_work_area.moc"
