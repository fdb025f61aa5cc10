// SPDX-License-Identifier: MIT
// command1_Click: the speed first, then the chosen view, then 8 cycles of
// the view's three frames on its display box with a pause after each.

#include <QTest>

#include "expected_tables.h"
#include "recording_form.h"
#include "viewer/animation_run.h"
#include "viewer/speed_table.h"

using velmora::cmdGo_Click;
using velmora::command1_Click;
using velmora::ControlError;
using velmora::kSpeedTable;
using velmora::kViewTable;
using velmora::passesAfterFrame;
using velmora::PictureHandle;
using velmora::testing::RecordingForm;

namespace {

// The boxes checked for stray assignments: after a run, every box here other than the chosen
// view's display box must have been given no picture.
const std::vector<std::string> kBoxes{"Picture1", "Picture2",  "Picture3",  "Picture4",
                                      "Picture5", "Picture6",  "Picture7",  "Picture8",
                                      "Picture9", "Picture10", "Picture11", "Picture12"};

// The pause callback logs "pause N" into form.log instead of waiting, so the log holds control
// operations and pauses in the order the handler made them.
void click(RecordingForm& form) {
    command1_Click(form, [&form](std::int32_t passes) { form.pause(passes); });
}

// Drops the control operations and keeps only the pause entries, so a run's pauses can be compared
// as a whole with 24 copies of one entry.
std::vector<std::string> pausesIn(const std::vector<std::string>& log) {
    std::vector<std::string> pauses;
    for (const std::string& entry : log) {
        if (entry.starts_with("pause ")) pauses.push_back(entry);
    }
    return pauses;
}

// What a run of `view` must have assigned to its display box: its holders'
// own picture objects, 1, 2, 3, eight times over.
std::vector<PictureHandle> expectedRun(const RecordingForm& form, const velmora::ViewEntry& view) {
    // Built after the run from each holder's current picture, so handles are compared rather than
    // image contents; 8 cycles of 3 holders make 24 handles.
    std::vector<PictureHandle> run;
    for (int cycle = 0; cycle < 8; ++cycle) {
        for (std::string_view holder : view.frameHolders) {
            run.push_back(form.picture(std::string(holder)));
        }
    }
    return run;
}

}  // namespace

class TestAnimationRun : public QObject {
    Q_OBJECT

private slots:
    void theTableHoldsTheThreeViewsInOrder() {
        using velmora::testing::kExpectedViews;
        QCOMPARE(kViewTable.size(), kExpectedViews.size());
        for (std::size_t row = 0; row < kViewTable.size(); ++row) {
            QCOMPARE(kViewTable[row].optionButton, kExpectedViews[row].optionButton);
            QCOMPARE(kViewTable[row].displayBox, kExpectedViews[row].displayBox);
            QCOMPARE(kViewTable[row].frameHolders, kExpectedViews[row].frameHolders);
        }
    }

    // Each row gives a view row, a List1 row and the passes each pause must ask for.
    void turnsTheChosenViewOnItsOwnBox_data() {
        QTest::addColumn<int>("view");   // row of the view table
        QTest::addColumn<int>("speed");  // row in List1, -1 for none
        QTest::addColumn<int>("passes");
        // The expected passes come from the table's delayFactor through passesAfterFrame, so the
        // test follows the table rather than fixed numbers.
        const auto passesAt = [](int speed) {
            return passesAfterFrame(kSpeedTable[std::size_t(speed)].delayFactor);
        };
        QTest::newRow("front at 中速") << 0 << 2 << passesAt(2);
        QTest::newRow("oblique at 超低速") << 1 << 0 << passesAt(0);
        QTest::newRow("oblique at 低速") << 1 << 1 << passesAt(1);
        QTest::newRow("side at 高速") << 2 << 3 << passesAt(3);
        QTest::newRow("side at 超高速") << 2 << 4 << passesAt(4);
        // With no speed selected the view still plays, and every pause asks for 0 passes.
        QTest::newRow("front, no speed") << 0 << -1 << 0;
    }
    void turnsTheChosenViewOnItsOwnBox() {
        QFETCH(int, view);
        QFETCH(int, speed);
        QFETCH(int, passes);
        const velmora::ViewEntry& row = kViewTable[std::size_t(view)];
        const std::string display(row.displayBox);
        RecordingForm form;
        // cmdGo_Click fills List1 first so that select() points at a real item; clearing the log
        // afterwards leaves only the click's own operations.
        cmdGo_Click(form);
        form.select(speed);
        form.choose(std::string(row.optionButton));
        form.log.clear();

        click(form);

        QCOMPARE(form.assigned(display), expectedRun(form, row));
        // The run ends on its third frame, so the display box keeps the third holder's picture.
        QCOMPARE(form.picture(display), form.picture(std::string(row.frameHolders[2])));
        for (const std::string& box : kBoxes) {
            if (box != display) QVERIFY2(form.assigned(box).empty(), box.c_str());
        }
        // Every frame is followed by its pause, the last one included.
        const std::string pause = "pause " + std::to_string(passes);
        // 24 pauses, one per frame: 8 cycles times 3 frames.
        QCOMPARE(pausesIn(form.log), std::vector<std::string>(24, pause));
        QCOMPARE(form.log.back(), pause);
        // The entry right after the first assignment to the display box is a pause, so each pause
        // follows its frame rather than preceding it.
        const auto firstAssignment =
            std::find(form.log.begin(), form.log.end(), display + ".setPicture");
        QCOMPARE(*(firstAssignment + 1), pause);
    }

    void aSpeedWithoutAViewOnlyWritesTheNote() {
        RecordingForm form;
        cmdGo_Click(form);
        form.select(2);
        form.log.clear();

        click(form);

        // The note, then every view's option button asked in turn, and none
        // chosen.
        std::vector<std::string> expected{"List1.ListIndex", "List1.List", "Label3.setCaption"};
        for (const velmora::ViewEntry& view : kViewTable) {
            expected.push_back(std::string(view.optionButton) + ".Value");
        }
        QCOMPARE(form.log, expected);
        QCOMPARE(*form.label3(), kSpeedTable[2].description);
    }

    void neitherChosenChangesNothing() {
        RecordingForm form;
        click(form);
        // With no speed and no view, Label3 stays never written and no box receives a picture.
        QVERIFY(!form.label3().has_value());
        for (const std::string& box : kBoxes) QVERIFY(form.assigned(box).empty());
    }

    void aSecondRunStartsAgainAtTheFirstFrame() {
        RecordingForm form;
        cmdGo_Click(form);
        form.select(4);
        // Option2 is the view in kViewTable[1], whose display box is Picture5, checked below.
        form.choose("Option2");
        click(form);
        click(form);

        std::vector<PictureHandle> twoRuns = expectedRun(form, kViewTable[1]);
        const std::vector<PictureHandle> second = twoRuns;
        // The expected history is one run's 24 handles twice over (48), so the second click starts
        // again at the first frame rather than carrying on from where the first one stopped.
        twoRuns.insert(twoRuns.end(), second.begin(), second.end());
        QCOMPARE(form.assigned("Picture5"), twoRuns);
    }

    void aFailedOperationStopsTheHandlerAndNamesItself_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("afterCalls");
        QTest::addColumn<QString>("lastDone");  // the operation before the failed one
        QTest::addColumn<int>("framesShown");
        QTest::newRow("reading the selection") << "List1.ListIndex" << 0 << "" << 0;
        QTest::newRow("reading the item") << "List1.List" << 0 << "List1.ListIndex" << 0;
        QTest::newRow("writing the note") << "Label3.setCaption" << 0 << "List1.List" << 0;
        QTest::newRow("testing the second option") << "Option2.Value" << 0 << "Option1.Value" << 0;
        // 低速, the speed the run below is at.
        const QString pause =
            QStringLiteral("pause %1").arg(passesAfterFrame(kSpeedTable[1].delayFactor));
        // Picture8.Picture, read as the second frame of each cycle, succeeds four times: 4 cycles
        // of 3 frames plus the fifth cycle's first frame give 13 frames shown, and the last logged
        // entry is the pause after that frame.
        QTest::newRow("reading a frame mid-run") << "Picture8.Picture" << 4 << pause << 13;
        // The 24th setPicture fails right after its holder was read, so only 23 frames reach
        // Picture5.
        QTest::newRow("showing the last frame")
            << "Picture5.setPicture" << 23 << "Picture9.Picture" << 23;
    }
    void aFailedOperationStopsTheHandlerAndNamesItself() {
        QFETCH(QString, operation);
        QFETCH(int, afterCalls);
        QFETCH(QString, lastDone);
        QFETCH(int, framesShown);
        RecordingForm form;
        cmdGo_Click(form);
        form.select(1);
        form.choose("Option2");
        form.failOn(operation.toStdString(), afterCalls);
        form.log.clear();

        // The ControlError must leave command1_Click; QFAIL is reached only if the handler ran to
        // its end.
        try {
            click(form);
            QFAIL("the failure did not reach the caller");
        } catch (const ControlError& error) {
            // control() and operation() joined with a dot must name the failed entry, and what()
            // must begin with that entry followed by ": ".
            QCOMPARE(QString::fromStdString(error.control() + "." + error.operation()), operation);
            QVERIFY(QString(error.what()).startsWith(operation + ": "));
        }
        // An empty log, as when the first operation fails, is read as "" to match the data's empty
        // lastDone.
        QCOMPARE(QString::fromStdString(form.log.empty() ? "" : form.log.back()), lastDone);
        QCOMPARE(form.assigned("Picture5").size(), std::size_t(framesShown));
    }
};

// No QApplication is made, since the tests drive only the recording form.
QTEST_APPLESS_MAIN(TestAnimationRun)
#include "tst_animation_run.moc"
