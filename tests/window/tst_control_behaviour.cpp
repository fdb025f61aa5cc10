// SPDX-License-Identifier: MIT
// The controls behave like their kind: the option buttons as one group,
// List1 keeping the speed chosen in it, the Tab key through every stop
// with a visible focus on each, and Enter pressing the default button.

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/click_handlers.h"
#include "viewer/speed_table.h"
#include "viewer/view_table.h"
#include "window/form/main_window.h"
#include "window/layout/layout_table.h"
#include "window/layout/qt_text.h"
#include "window_test_support.h"

using velmora::MainWindow;
using velmora::programClickHandlers;
using velmora::testing::boxShowing;
using velmora::testing::controlOf;
using velmora::testing::framePictures;
using velmora::testing::onScreen;
using velmora::testing::showActive;

namespace {

// Walks the option buttons in view-table order and returns the name of the first one checked, or
// "none" when none is. The tests compare this name with their expected row, so the table order
// decides which name wins.
QString chosenOption(const MainWindow& window) {
    for (const velmora::ViewEntry& view : velmora::kViewTable) {
        const QString name = velmora::toQString(view.optionButton);
        if (controlOf<QRadioButton>(window, name)->isChecked()) return name;
    }
    return "none";
}

// Handlers that only note which button was pressed.
struct PressRecorder {
    // The names of the handlers that ran, in order. The tests compare the whole list, so a second
    // press, or one that never came, shows up as a mismatch.
    QStringList pressed;
    // The first handler appends "cmdGo" and the second "Command1", so the test can tell which one
    // ran. Both capture this, so the recorder has to outlive any window built with them; every
    // test declares it before its window.
    velmora::ClickHandlers handlers() {
        return {[this](velmora::Form&) { pressed << "cmdGo"; },
                [this](velmora::Form&) { pressed << "Command1"; }};
    }
};

// Presses Return on cmdGo, which runs the program's own handler and fills List1. The list is
// returned only when it holds one row per entry of kSpeedTable.
QListWidget* filledList(MainWindow& window) {
    QTest::keyClick(controlOf(window, "cmdGo"), Qt::Key_Return);
    auto* list = controlOf<QListWidget>(window, "List1");
    // qFatal ends the whole test run, not just the current test. Every caller then assumes one row
    // per speed, for instance row 4 being the last.
    if (list->count() != int(velmora::kSpeedTable.size())) qFatal("cmdGo did not fill List1");
    return list;
}

// A key held down as the X server's auto-repeat sends it: the press, then
// a release and a press marked as repeats for each repeat, then the release.
void holdKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats) {
    // Space gets the text " ". Every other key, both Return and keypad Enter here, gets "\r".
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    // sendEvent delivers the event synchronously, so each press and release is handled before the
    // next one is built. Nothing waits in the event queue when holdKey returns.
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, key, modifiers, text, repeat);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::KeyPress, false);
    // With repeats = 10 this sends 22 events: the first press, 10 release-and-press pairs flagged
    // as auto-repeat, and the final release. Only the first and last events carry repeat = false.
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

// visualItemRect is in viewport coordinates, and the viewport is what receives mouse events. So
// the click lands on the centre of the row.
void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

}  // namespace

// Every test builds its own MainWindow, so focus, choices and list contents never carry over from
// one test to the next.
class TestControlBehaviour : public QObject {
    Q_OBJECT

private slots:
    // Option2 is lower and shorter than its fellows; the keys follow the
    // group's order all the same.
    // Along the option buttons in the view table's order, round from the
    // last to the first and back.
    void arrowKeysChooseAlongTheGroup_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("chosen");
        // Adding count before the modulo makes the index wrap both ways. For a three-entry table,
        // view 2 + 1 gives (3 + 3) % 3 = 0. View 0 − 1 wraps the unsigned value, and adding 3
        // brings it back to 2, the last entry.
        const auto option = [](std::size_t view) {
            const std::size_t count = velmora::kViewTable.size();
            return velmora::toQString(velmora::kViewTable[(view + count) % count].optionButton);
        };
        // Two rows per button, Down to the next and Up to the previous. A row is named "wraps"
        // where it crosses from one end of the table to the other.
        for (std::size_t view = 0; view < velmora::kViewTable.size(); ++view) {
            const bool last = view + 1 == velmora::kViewTable.size();
            const QString from = option(view);
            QTest::addRow("Down from %s%s", qPrintable(from), last ? " wraps" : "")
                << from << int(Qt::Key_Down) << option(view + 1);
            QTest::addRow("Up from %s%s", qPrintable(from), view == 0 ? " wraps" : "")
                << from << int(Qt::Key_Up) << option(view - 1);
        }
        // Right and Left are expected to move like Down and Up.
        QTest::newRow("Right from the first") << option(0) << int(Qt::Key_Right) << option(1);
        QTest::newRow("Left from the second") << option(1) << int(Qt::Key_Left) << option(0);
    }
    void arrowKeysChooseAlongTheGroup() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, chosen);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        // TabFocusReason makes the focus arrive as if by Tab. The key then goes to whatever holds
        // the focus, not to the widget chosen by name.
        controlOf(window, from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(chosenOption(window), chosen);
        // The arrow key has to move the focus along with the choice.
        QCOMPARE(QApplication::focusWidget()->objectName(), chosen);
    }

    // The far end of each rectangle, away from the circle and the caption.
    void aClickAnywhereInTheRectangleChooses_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Option1") << "Option1";
        QTest::newRow("Option2") << "Option2";
        QTest::newRow("Option3") << "Option3";
    }
    void aClickAnywhereInTheRectangleChooses() {
        QFETCH(QString, name);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        QWidget* option = controlOf(window, name);
        // Two pixels in from the bottom-right corner, away from where the circle and caption are
        // drawn.
        QTest::mouseClick(option, Qt::LeftButton, {},
                          QPoint(option->width() - 2, option->height() - 2));
        QCOMPARE(chosenOption(window), name);
    }

    // The group is one stop, at the chosen button's own place in the tab order.
    void tabReachesTheChosenOption_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("stops");
        // Read together, these rows place Option1 before Picture4, Option2 between Picture4 and
        // Picture5, and Option3 between Picture5 and Picture1. The group's single stop sits
        // wherever the chosen button is, and at Option1 when none is chosen.
        QTest::newRow("none chosen")
            << "" << QStringList{"Option1", "Picture4", "Picture5", "Picture1"};
        QTest::newRow("Option2") << "Option2"
                                 << QStringList{"Picture4", "Option2", "Picture5", "Picture1"};
        QTest::newRow("Option3") << "Option3"
                                 << QStringList{"Picture4", "Picture5", "Option3", "Picture1"};
    }
    void tabReachesTheChosenOption() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, stops);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        if (!chosen.isEmpty()) QTest::mouseClick(controlOf(window, chosen), Qt::LeftButton);
        // Every row starts its Tab walk from Command1.
        controlOf(window, "Command1")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, stops);
    }

    // Only another item, or cmdGo emptying the list, ends the choice.
    void listKeepsItsChoice_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("listIndex");
        // Rows 2 and 4 of the five-row list. After cmdGo, -1 means no row is chosen.
        QTest::newRow("a click below the items") << "below" << 2;
        QTest::newRow("Ctrl+click on the chosen item") << "ctrl-click" << 2;
        QTest::newRow("Ctrl+Space on the chosen item") << "ctrl-space" << 2;
        QTest::newRow("a click on another item") << "other" << 4;
        QTest::newRow("cmdGo") << "cmdGo" << -1;
    }
    void listKeepsItsChoice() {
        QFETCH(QString, then);
        QFETCH(int, listIndex);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        QListWidget* list = filledList(window);
        // Each row starts from row 2 chosen, checked before the second action.
        clickRow(list, 2);
        QCOMPARE(window.listBox("List1").ListIndex(), 2);

        if (then == "below") {
            const QRect last = list->visualItemRect(list->item(4));
            // The point three pixels under the last row must still be inside the viewport.
            // Otherwise the click would miss the list and prove nothing.
            QVERIFY(last.bottom() + 3 < list->viewport()->height());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              QPoint(last.center().x(), last.bottom() + 3));
        } else if (then == "ctrl-click") {
            clickRow(list, 2, Qt::ControlModifier);
        } else if (then == "ctrl-space") {
            // Qt item views take Ctrl+Space as a toggle of the current item, which is row 2 after
            // the click. The choice must survive it.
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        } else if (then == "other") {
            clickRow(list, 4);
        } else {
            // Pressing cmdGo again must leave nothing chosen.
            QTest::mouseClick(controlOf(window, "cmdGo"), Qt::LeftButton);
        }
        QCOMPARE(window.listBox("List1").ListIndex(), listIndex);
    }

    // Tab gives the list the focus on its first row, not yet chosen.
    void listIsChosenFromByTheKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("listIndex");
        // Tab alone only focuses row 0, so the index stays -1. Space is what chooses the focused
        // row, and a second Space keeps it chosen.
        QTest::newRow("focus alone chooses nothing") << QList<int>{} << -1;
        QTest::newRow("Space chooses the focused row") << QList<int>{Qt::Key_Space} << 0;
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << 1;
        QTest::newRow("Down, Down, Up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1;
        // End reaches row 4, the last of the five speeds.
        QTest::newRow("End") << QList<int>{Qt::Key_End} << 4;
        QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
        QTest::newRow("Space twice keeps it") << QList<int>{Qt::Key_Space, Qt::Key_Space} << 0;
    }
    void listIsChosenFromByTheKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(int, listIndex);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        filledList(window);
        // The focus is still on cmdGo after filledList, and one Tab from there must reach List1.
        // The next line checks that.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("List1"));
        for (int key : keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(window.listBox("List1").ListIndex(), listIndex);
    }

    // Every speed shows in List1 at once: a speed more than it has room
    // for would bring a scroll bar into its 76 pixels.
    void listShowsEverySpeedWithoutScrolling() {
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        QListWidget* list = filledList(window);
        // A maximum of 0 means the scroll bar has no range at all.
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
        for (int row = 0; row < list->count(); ++row) {
            // A row cut off at the bottom fails here, and the message shows that row's text.
            QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(row))),
                     qPrintable(list->item(row)->text()));
        }
    }

    // The row with the focus shows it, and a chosen row shows otherwise.
    void aFocusedRowLooksUnlikeAChosenOne() {
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        QListWidget* list = filledList(window);
        // The row's rectangle is moved from viewport coordinates into the list's own coordinates,
        // because onScreen(list) grabs the list including its frame.
        const QRect firstRow =
            list->visualItemRect(list->item(0)).translated(list->viewport()->pos());
        // The list is grabbed again on each call, so each image shows the state at that moment.
        const auto rowShown = [&] { return onScreen(list).copy(firstRow); };
        const QImage plain = rowShown();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        // The wait lets the repaint happen before the grab.
        QTest::qWait(20);
        const QImage focused = rowShown();
        QTest::keyClick(list, Qt::Key_Space);
        QTest::qWait(20);
        const QImage chosen = rowShown();

        // All three pairs must differ: plain against focused, focused against chosen, and chosen
        // against plain.
        QVERIFY(focused != plain);
        QVERIFY(chosen != focused);
        QVERIFY(chosen != plain);
    }

    // A display box frames itself on its white margin: none of the picture
    // is hidden, and the frame goes with the focus.
    void aDisplayBoxShowsItsFocusAroundThePicture() {
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        QWidget* box = controlOf(window, "Picture5");
        // Picture5 is expected to show Picture7's frame picture, fitted to the box's size by
        // boxShowing.
        const QImage still = boxShowing(*framePictures().at("Picture7"), box->size());
        QCOMPARE(onScreen(box), still);

        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        const QImage focused = onScreen(box);
        // Only the outer one-pixel ring may change with the focus. Everything one pixel in must
        // match the unfocused image exactly, while the whole image must differ.
        const QRect inside = box->rect().adjusted(1, 1, -1, -1);
        QCOMPARE(focused.copy(inside), still.copy(inside));
        QVERIFY(focused != still);

        controlOf(window, "Command1")->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        // Once the focus moves on, the box must look exactly as it did at first.
        QCOMPARE(onScreen(box), still);
    }

    // A frame holder is a pixel or two across: the window marks it around.
    void aFrameHolderIsMarkedAroundItself_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Picture1, 1 x 1") << "Picture1";
        QTest::newRow("Picture9, the lowest") << "Picture9";
        QTest::newRow("Picture11, 1 x 9") << "Picture11";
        QTest::newRow("Picture12, on Label5's last row") << "Picture12";
    }
    void aFrameHolderIsMarkedAroundItself() {
        QFETCH(QString, name);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        QWidget* holder = controlOf(window, name);
        // The holder's geometry, grown by 7 pixels on each side, is cut from a grab of the whole
        // window, where the marking is drawn.
        const QRect around = holder->geometry().adjusted(-7, -7, 7, 7);
        const auto shownAround = [&] { return onScreen(&window).copy(around); };
        const QImage before = shownAround();

        holder->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        const QImage marked = shownAround();
        // Counts the pixels that changed when the focus arrived.
        int markPixels = 0;
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                markPixels += marked.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
            }
        }
        // For Picture1, which is 1 × 1, a single-pixel ring around it is 3 × 3 − 1 = 8 pixels.
        // Fewer changed pixels than that fails.
        QVERIFY2(markPixels >= 8, qPrintable(QString::number(markPixels)));

        // After Tab moves on, the surroundings must be restored pixel for pixel.
        QTest::keyClick(holder, Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(shownAround(), before);
    }
    // The option buttons are one group and so one stop for Tab, the first
    // in tab order while none is chosen; the arrow keys move within it.
    void tabVisitsEveryControlButTheLabelsInTabIndexOrder() {
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        // The window opens with the focus on cmdGo.
        QCOMPARE(QApplication::focusWidget(), controlOf(window, "cmdGo"));
        // Every control by its tab index, the labels left out and the option
        // buttons one stop, at the first of them; round to cmdGo again.
        std::vector<velmora::ControlLayout> byTabIndex(velmora::kControlLayout.begin(),
                                                       velmora::kControlLayout.end());
        std::ranges::sort(byTabIndex, {}, &velmora::ControlLayout::tabIndex);
        QStringList expected;
        bool optionsVisited = false;
        for (const velmora::ControlLayout& control : byTabIndex) {
            const bool option = control.kind == velmora::ControlKind::OptionButton;
            // Labels are skipped, and so is every option button after the first one in tab-index
            // order.
            if (control.kind == velmora::ControlKind::Label || (option && optionsVisited)) {
                continue;
            }
            optionsVisited = optionsVisited || option;
            expected << velmora::toQString(control.name);
        }
        // cmdGo is first in the sorted list, but the first Tab leaves it and the last one returns
        // to it. So it is moved to the end; the next line checks that it landed there.
        expected.move(0, expected.size() - 1);
        QCOMPARE(expected.back(), QStringLiteral("cmdGo"));
        QStringList visited;
        // One Tab for each expected stop.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);

        for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
            // No label may accept focus at all.
            QCOMPARE(controlOf(window, label)->focusPolicy(), Qt::NoFocus);
        }
        // Option2 still takes the focus directly even though Tab does not stop on it while nothing
        // is chosen.
        controlOf(window, "Option2")->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), controlOf(window, "Option2"));
    }

    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pressed");
        // On every control except Command1, Return or Enter presses cmdGo. On Command1 it presses
        // Command1 itself.
        QTest::newRow("on cmdGo") << "cmdGo" << int(Qt::Key_Return) << "cmdGo";
        QTest::newRow("on List1") << "List1" << int(Qt::Key_Return) << "cmdGo";
        QTest::newRow("on Option2") << "Option2" << int(Qt::Key_Return) << "cmdGo";
        QTest::newRow("on a display box") << "Picture5" << int(Qt::Key_Return) << "cmdGo";
        QTest::newRow("on a frame holder") << "Picture9" << int(Qt::Key_Return) << "cmdGo";
        QTest::newRow("keypad Enter on List1") << "List1" << int(Qt::Key_Enter) << "cmdGo";
        QTest::newRow("on Command1") << "Command1" << int(Qt::Key_Return) << "Command1";
        QTest::newRow("keypad Enter on Command1") << "Command1" << int(Qt::Key_Enter) << "Command1";
    }
    void enterPressesTheDefaultButton() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, pressed);
        PressRecorder recorder;
        MainWindow window(framePictures(), recorder.handlers());
        QVERIFY(showActive(window));
        QWidget* focused = controlOf(window, qPrintable(focus));
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);

        // Keypad Enter is sent with KeypadModifier, as a real keypad key would be.
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        // Exactly one press, by the expected button.
        QCOMPARE(recorder.pressed, QStringList{pressed});
        // The default frame shows on the button Enter would press.
        QCOMPARE(controlOf<QPushButton>(window, qPrintable(pressed))->isDefault(), true);
        // The default frame must move to the button that was pressed, so the other button must not
        // be the default.
        QCOMPARE(
            controlOf<QPushButton>(window, pressed == "cmdGo" ? "Command1" : "cmdGo")->isDefault(),
            false);
    }

    // However long it is held, a key presses its button once; pressed again
    // after it was let go, it presses it again.
    void aHeldKeyPressesOnce_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Return on Command1") << "Command1" << int(Qt::Key_Return) << "Command1";
        QTest::newRow("keypad Enter on Command1") << "Command1" << int(Qt::Key_Enter) << "Command1";
        QTest::newRow("Return on cmdGo") << "cmdGo" << int(Qt::Key_Return) << "cmdGo";
        QTest::newRow("Return on List1") << "List1" << int(Qt::Key_Return) << "cmdGo";
        QTest::newRow("keypad Enter on List1") << "List1" << int(Qt::Key_Enter) << "cmdGo";
        QTest::newRow("Space on Command1") << "Command1" << int(Qt::Key_Space) << "Command1";
    }
    void aHeldKeyPressesOnce() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, pressed);
        PressRecorder recorder;
        MainWindow window(framePictures(), recorder.handlers());
        QVERIFY(showActive(window));
        QWidget* focused = controlOf(window, qPrintable(focus));
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);

        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // With 10 repeats, each hold sends 22 events.
        constexpr int kRepeats = 10;
        holdKey(focused, Qt::Key(key), modifiers, kRepeats);
        // A whole hold adds exactly one press.
        QCOMPARE(recorder.pressed, QStringList{pressed});
        holdKey(focused, Qt::Key(key), modifiers, kRepeats);
        // A second hold, after the first release, adds exactly one more.
        QCOMPARE(recorder.pressed, QStringList({pressed, pressed}));
    }

    void otherKeysPressNothing() {
        PressRecorder recorder;
        MainWindow window(framePictures(), recorder.handlers());
        QVERIFY(showActive(window));
        // Shift+Return on List1 and a letter on Picture5 must press no button.
        QTest::keyClick(controlOf(window, "List1"), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(controlOf(window, "Picture5"), Qt::Key_A);
        QCOMPARE(recorder.pressed, QStringList{});
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot as a test. Every _data slot
// supplies the rows for the test of the same name.
QTEST_MAIN(TestControlBehaviour)
#include "tst_control_behaviour.moc"
