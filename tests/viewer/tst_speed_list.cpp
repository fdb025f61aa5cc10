// SPDX-License-Identifier: MIT
// Filling List1 with the speeds, and turning its selection into a delay
// factor and a note in Label3.

#include <QTest>

#include "expected_tables.h"
#include "recording_form.h"
#include "viewer/speed_table.h"

using velmora::cmdGo_Click;
using velmora::kSpeedTable;
using velmora::resolveSelectedSpeed;
using velmora::testing::kExpectedSpeeds;
using velmora::testing::RecordingForm;

namespace {

// Written into Label3 before a case runs, so a case that must leave the note alone can check that
// it is still there.
const char kEarlierNote[] = "an earlier note";

// The list texts in table order, which is what List1 must hold after any press of cmdGo.
std::vector<std::string> speedNames() {
    std::vector<std::string> names;
    for (const velmora::SpeedEntry& speed : kSpeedTable) names.emplace_back(speed.listText);
    return names;
}

}  // namespace

class TestSpeedList : public QObject {
    Q_OBJECT

private slots:
    void theTableHoldsTheFiveSpeedsInOrder() {
        QCOMPARE(kSpeedTable.size(), kExpectedSpeeds.size());
        for (std::size_t row = 0; row < kSpeedTable.size(); ++row) {
            QCOMPARE(kSpeedTable[row].listText, kExpectedSpeeds[row].listText);
            QCOMPARE(int{kSpeedTable[row].delayFactor}, kExpectedSpeeds[row].delayFactor);
            QCOMPARE(kSpeedTable[row].description, kExpectedSpeeds[row].description);
        }
    }

    // Repeated presses must not pile up items, and a selection made before a later press must be
    // reset to -1.
    void fillsTheNamesInOrderWithNoneSelected_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("selectedBefore");
        QTest::newRow("one press on an empty list") << 1 << -1;
        QTest::newRow("three presses") << 3 << -1;
        QTest::newRow("a press after a speed was chosen") << 2 << 2;
    }
    void fillsTheNamesInOrderWithNoneSelected() {
        QFETCH(int, presses);
        QFETCH(int, selectedBefore);
        RecordingForm form;
        cmdGo_Click(form);
        form.select(selectedBefore);
        for (int i = 1; i < presses; ++i) cmdGo_Click(form);

        QCOMPARE(form.items(), speedNames());
        QCOMPARE(form.selected(), -1);
        // The last press: one Clear, then one AddItem a speed.
        const std::vector<std::string> lastPress(form.log.end() - kSpeedTable.size() - 1,
                                                 form.log.end());
        std::vector<std::string> expected(kSpeedTable.size() + 1, "List1.AddItem");
        expected.front() = "List1.Clear";
        QCOMPARE(lastPress, expected);
    }

    void resolvesTheSelection_data() {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("delayFactor");  // -1: none
        QTest::addColumn<QString>("label3");

        // One row per speed, named by its list text, expecting that speed's factor and its
        // description in Label3.
        for (std::size_t row = 0; row < kSpeedTable.size(); ++row) {
            const velmora::SpeedEntry& speed = kSpeedTable[row];
            QTest::newRow(speed.listText.data())
                << true << int(row) << int{speed.delayFactor}
                << QString::fromUtf8(speed.description.data(), qsizetype(speed.description.size()));
        }
        // Whether the list is filled or never filled, no selection gives no factor, and the
        // earlier note stays.
        QTest::newRow("filled, nothing selected") << true << -1 << -1 << QString(kEarlierNote);
        QTest::newRow("never filled") << false << -1 << -1 << QString(kEarlierNote);
    }
    void resolvesTheSelection() {
        QFETCH(bool, filled);
        QFETCH(int, index);
        QFETCH(int, delayFactor);
        QFETCH(QString, label3);
        RecordingForm form;
        form.setLabel3(kEarlierNote);
        if (filled) cmdGo_Click(form);
        form.select(index);

        const std::optional<std::int16_t> resolved = resolveSelectedSpeed(form);

        // value_or(-1) maps the absence of a factor onto the -1 that the data uses for none.
        QCOMPARE(resolved.value_or(-1), delayFactor);
        QCOMPARE(QString::fromStdString(*form.label3()), label3);
        if (index == -1) {
            // With nothing selected, the last operation must be the index read; the item text is
            // never asked for.
            QCOMPARE(form.log.back(), "List1.ListIndex");  // List is never read
        }
    }

    // Items that look like a speed name but differ from every list text resolve to nothing.
    void comparesTextsExactly_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("trailing space") << QStringLiteral("中速 ");
        QTest::newRow("half-width katakana") << QStringLiteral("ﾁｭｳｿｸ");
        QTest::newRow("empty") << QString();
    }
    void comparesTextsExactly() {
        QFETCH(QString, item);
        RecordingForm form;
        form.setLabel3(kEarlierNote);
        // addRawItem bypasses cmdGo, so the list holds only this one item, at index 0.
        form.addRawItem(item.toStdString());
        form.select(0);

        QVERIFY(!resolveSelectedSpeed(form).has_value());
        QCOMPARE(*form.label3(), kEarlierNote);
    }

    // Refilling clears the selection, so a second resolve finds no speed, yet Label3 keeps the
    // note written by the first resolve.
    void refillingAfterAChoiceForgetsItButKeepsTheNote() {
        RecordingForm form;
        cmdGo_Click(form);
        form.select(2);
        QCOMPARE(resolveSelectedSpeed(form), std::optional(kSpeedTable[2].delayFactor));
        cmdGo_Click(form);

        QVERIFY(!resolveSelectedSpeed(form).has_value());
        QCOMPARE(*form.label3(), kSpeedTable[2].description);
    }
};

// No QApplication is made, since the fake form needs none.
QTEST_APPLESS_MAIN(TestSpeedList)
#include "tst_speed_list.moc"
