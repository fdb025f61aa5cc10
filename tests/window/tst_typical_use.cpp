// SPDX-License-Identifier: MIT
// The window at start and in the typical use: an empty list, no view, no
// note and each display box on its view's first frame; choosing alone
// changes nothing; Enter, 中速, 斜め and Command1 turn Picture5 frame by
// frame on screen and write the note.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "app/click_handlers.h"
#include "text/translation.h"
#include "viewer/animation_run.h"
#include "viewer/speed_table.h"
#include "viewer/view_table.h"
#include "window/form/main_window.h"
#include "window/layout/qt_text.h"
#include "window_test_support.h"

using velmora::ClickHandlers;
using velmora::Form;
using velmora::kSpeedTable;
using velmora::kViewTable;
using velmora::MainWindow;
using velmora::programClickHandlers;
using velmora::toQString;
using velmora::translated;
using velmora::testing::boxShowing;
using velmora::testing::controlOf;
using velmora::testing::framePictures;
using velmora::testing::onScreen;
using velmora::testing::showActive;

namespace {

// 中速 in List1, and the oblique view, which Option2 chooses.
constexpr int kMedium = 2;
// Taken by position from the view table; the pause callback in typicalUse matches each screen grab
// against this view's frame holders, in their table order.
const velmora::ViewEntry& kOblique = kViewTable[1];

}  // namespace

// Each slot builds its own MainWindow from the shared decoded pictures, shows it active, and
// judges it by grabbed screen pixels compared with boxShowing images.
class TestTypicalUse : public QObject {
    Q_OBJECT

private slots:
    // LANGUAGE names the language of the run; unset, Japanese.
    void initTestCase() {
        // This runs once before every slot, so later translated() texts and list rows are all in
        // the language LANGUAGE names.
        QCOMPARE(velmora::chooseUserLanguage(), qEnvironmentVariable("LANGUAGE"));
    }

    void opensWithEmptyListNoChoiceAndTheFirstFrames() {
        // onScreen reads what was last painted, so the window must be shown and active before any
        // grab; QVERIFY ends the slot if it never becomes active.
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        QCOMPARE(controlOf<QListWidget>(window, "List1")->count(), 0);
        for (const velmora::ViewEntry& view : velmora::kViewTable) {
            const QString option = velmora::toQString(view.optionButton);
            QVERIFY2(!controlOf<QRadioButton>(window, option)->isChecked(), qPrintable(option));
        }
        QCOMPARE(controlOf<QLabel>(window, "Label3")->text(), QString());

        for (const velmora::ViewEntry& view : velmora::kViewTable) {
            const QWidget* box = controlOf(window, velmora::toQString(view.displayBox));
            // The frame holder name is copied to std::string because framePictures() is looked up
            // with one.
            const std::string firstFrame(view.frameHolders[0]);
            QCOMPARE(onScreen(box), boxShowing(*framePictures().at(firstFrame), box->size()));
        }
    }

    void choosingWithoutPressingChangesNothing() {
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        // Enter on cmdGo fills List1 first so that row 2 exists to click, and the Picture5
        // snapshot comes after it so only the choosing is measured.
        QTest::keyClick(controlOf(window, "cmdGo"), Qt::Key_Return);
        const QImage before = onScreen(controlOf(window, "Picture5"));

        QTest::mouseClick(controlOf(window, "Option2"), Qt::LeftButton);
        auto* list = controlOf<QListWidget>(window, "List1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        // The short wait lets queued events and repaints land before the screen is compared.
        QTest::qWait(20);

        QVERIFY(controlOf<QRadioButton>(window, "Option2")->isChecked());
        // The click on row 2 is registered as the list index, yet with no Command1 there is no
        // note and Picture5 keeps its pixels.
        QCOMPARE(window.listBox("List1").ListIndex(), 2);
        QCOMPARE(controlOf<QLabel>(window, "Label3")->text(), QString());
        QCOMPARE(onScreen(controlOf(window, "Picture5")), before);
    }

    // Enter fills the list, the user picks 中速 and 斜め and presses
    // Command1: Picture5 turns on screen, frame by frame, and Label3 gets
    // the note. Each pause looks at what the screen holds at that moment.
    void typicalUse() {
        // One entry is appended per pause: the frame holder Picture5 showed at that moment, or "?"
        // if it matched none.
        QStringList shownAtPauses;
        std::vector<std::int32_t> pauses;
        MainWindow* windowSeen = nullptr;
        // cmdGo stays the program's own, while Command1 is rerouted through command1_Click with a
        // pause function that records the passes and grabs the screen.
        const ClickHandlers handlers{
            programClickHandlers().cmdGo, [&](Form& form) {
                velmora::command1_Click(form, [&](std::int32_t passes) {
                    pauses.push_back(passes);
                    const QImage shown = onScreen(controlOf(*windowSeen, "Picture5"));
                    QString frame = "?";
                    for (std::string_view holder : kOblique.frameHolders) {
                        const std::string name(holder);
                        // If more than one holder matched, the last one in table order is what
                        // gets recorded.
                        if (shown == boxShowing(*framePictures().at(name), shown.size()))
                            frame = toQString(holder);
                    }
                    shownAtPauses << frame;
                });
            }};
        MainWindow window(framePictures(), handlers);
        windowSeen = &window;
        QVERIFY(showActive(window));

        // Return goes to whichever widget holds the focus at start; the test expects it to fill
        // the list just as Enter on cmdGo does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* list = controlOf<QListWidget>(window, "List1");
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        QStringList speeds;
        for (const velmora::SpeedEntry& speed : kSpeedTable) speeds << translated(speed.listText);
        // The rows must be every speed's list text, translated, in table order.
        QCOMPARE(items, speeds);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(kMedium)).center());
        QTest::mouseClick(controlOf(window, "Option2"), Qt::LeftButton);
        // The comparisons follow straight after this click, so the whole run and every pause
        // happen within the click's handling.
        QTest::mouseClick(controlOf(window, "Command1"), Qt::LeftButton);

        QStringList expected;
        // The oblique holders repeated once per cycle; with 4 holders and 2 cycles, 8 entries.
        for (int cycle = 0; cycle < velmora::kCyclesPerRun; ++cycle) {
            for (std::string_view holder : kOblique.frameHolders) expected << toQString(holder);
        }
        QCOMPARE(shownAtPauses, expected);
        const std::int32_t pause = velmora::passesAfterFrame(kSpeedTable[kMedium].delayFactor);
        // Each frame gets exactly one pause, all the same length, derived from the medium speed's
        // delay factor.
        QCOMPARE(pauses, std::vector<std::int32_t>(std::size_t(expected.size()), pause));
        QCOMPARE(controlOf<QLabel>(window, "Label3")->text(),
                 translated(kSpeedTable[kMedium].description));
        const QWidget* display = controlOf(window, "Picture5");
        const std::string lastFrame(kOblique.frameHolders.back());
        // After the run Picture5 stays on the view's last frame holder.
        QCOMPARE(onScreen(display), boxShowing(*framePictures().at(lastFrame), display->size()));
    }
};

QTEST_MAIN(TestTypicalUse)
#include "tst_typical_use.moc"
