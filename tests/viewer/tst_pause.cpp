// SPDX-License-Identifier: MIT
// pauseFor reads the clock only once in a group of passes, yet no pause ends
// before the slot of its last pass, whether or not the passes fill whole
// groups. (How close to that it ends is a figure of the pace benchmark.)

#include <QTest>
#include <chrono>

#include "viewer/pause.h"

using velmora::kPassDuration;
using velmora::kPassesPerClockReading;

class TestPause : public QObject {
    Q_OBJECT

private slots:
    void lastsAtLeastItsSlots_data() {
        QTest::addColumn<int>("passes");
        QTest::newRow("one pass") << 1;
        QTest::newRow("a group but one") << kPassesPerClockReading - 1;
        QTest::newRow("one group") << kPassesPerClockReading;
        QTest::newRow("a group and one") << kPassesPerClockReading + 1;
        QTest::newRow("many groups and a part") << 10 * kPassesPerClockReading + 7;
    }
    void lastsAtLeastItsSlots() {
        QFETCH(int, passes);
        const auto start = std::chrono::steady_clock::now();
        velmora::pauseFor(passes);
        const auto took = std::chrono::steady_clock::now() - start;
        QVERIFY2(took >= passes * kPassDuration,
                 qPrintable(QString("%1 passes took %2 ns")
                                .arg(passes)
                                .arg(std::chrono::nanoseconds(took).count())));
    }
};

QTEST_APPLESS_MAIN(TestPause)
#include "tst_pause.moc"
