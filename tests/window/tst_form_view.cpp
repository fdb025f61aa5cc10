// SPDX-License-Identifier: MIT
// The window on screens smaller than its form: it opens within the room the
// desktop leaves, and while it is smaller than the form, scroll bars, the
// wheel and the keyboard bring every control into view, its focus mark
// included, without moving one control against another.

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "app/click_handlers.h"
#include "window/form/form_scroller.h"
#include "window/form/main_window.h"
#include "window/form/opening_size.h"
#include "window/layout/layout_table.h"
#include "window_test_support.h"

using velmora::FormScroller;
using velmora::MainWindow;
using velmora::openingSize;
using velmora::programClickHandlers;
using velmora::ScreenRoom;
using velmora::testing::boxShowing;
using velmora::testing::controlOf;
using velmora::testing::framePictures;
using velmora::testing::onScreen;
using velmora::testing::showActive;

namespace {

constexpr QSize kForm(velmora::twipsToPixels(velmora::kWindowSettings.clientWidth),
                      velmora::twipsToPixels(velmora::kWindowSettings.clientHeight));
constexpr int kBar = 16;

constexpr int optionButtons() {
    return int(std::ranges::count(velmora::kControlLayout, velmora::ControlKind::OptionButton,
                                  &velmora::ControlLayout::kind));
}

// The stops Tab makes round the window: every control but the labels, the
// option buttons one stop.
constexpr int tabStops() {
    const int labels = int(std::ranges::count(velmora::kControlLayout, velmora::ControlKind::Label,
                                              &velmora::ControlLayout::kind));
    return int(velmora::kControlLayout.size()) - labels - optionButtons() + 1;
}

// The control's place on the form, wherever the view has moved it.
QRect onForm(const MainWindow& window, const char* name) {
    return controlOf(window, name)->geometry().translated(window.scroller().offset());
}

// Turns the wheel one notch down (or `notches` of them, up where fewer than
// none) over `control`, as the window system reports it: Qt hands it from
// the control under the pointer on to whichever takes it.
void turnWheel(QWidget* control, int notches = 1) {
    QWindow* window = control->window()->windowHandle();
    const QPointF at = control->mapTo(control->window(), QPointF(2, 2));
    QWindowSystemInterface::handleWheelEvent(window, at, window->mapToGlobal(at), QPoint(),
                                             QPoint(0, -120 * notches));
    QWindowSystemInterface::flushWindowSystemEvents();
}

}  // namespace

class TestFormView : public QObject {
    Q_OBJECT

private slots:
    // Screens larger and smaller than the form, each way, in logical pixels:
    // the whole screen and the work area the desktop publishes (on Wayland,
    // none). Laptops' 1366x768, at 100 or 125 %, and 1920x1080 at 150 % are
    // all lower than the form.
    void opensWithinTheRoomTheDesktopLeaves_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        // What the frame takes, across and down; the panel's room is taken
        // where the desktop publishes no work area.
        const int sides = velmora::kFrameRoom.left() + velmora::kFrameRoom.right();
        const int titleAndFoot = velmora::kFrameRoom.top() + velmora::kFrameRoom.bottom();
        const int panel = velmora::kPanelRoom;
        const int wide = kForm.width() + 400;
        const int low = kForm.height();
        QTest::newRow("room for the form, a panel at the top")
            << QRect(0, 0, wide, low + 300) << QRect(0, 32, wide, low + 268) << kForm;
        QTest::newRow("too low under X11, a panel at the foot: a bar down the side")
            << QRect(0, 0, wide, low) << QRect(0, 0, wide, low - 44)
            << QSize(kForm.width() + kBar, low - 44 - titleAndFoot);
        QTest::newRow("too low under Wayland, nothing known")
            << QRect(0, 0, wide, low) << QRect(0, 0, wide, low)
            << QSize(kForm.width() + kBar, low - panel - titleAndFoot);
        QTest::newRow("too low, a panel at the top")
            << QRect(0, 0, wide, low - 14) << QRect(0, 32, wide, low - 46)
            << QSize(kForm.width() + kBar, low - 46 - titleAndFoot);
        QTest::newRow("narrow and low: bars both ways")
            << QRect(0, 0, kForm.width() - 30, low - 134)
            << QRect(0, 0, kForm.width() - 30, low - 134)
            << QSize(kForm.width() - 30 - sides, low - 134 - panel - titleAndFoot);
        QTest::newRow("narrow but tall: a bar across")
            << QRect(0, 0, kForm.width() - 62, low + 632)
            << QRect(0, 0, kForm.width() - 62, low + 632)
            << QSize(kForm.width() - 62 - sides, kForm.height() + kBar);
    }
    void opensWithinTheRoomTheDesktopLeaves() {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QCOMPARE(openingSize(kForm, ScreenRoom{screen, available}, kBar), size);
    }

    // Which bars a window of each size shows, and that none does while the
    // form fits, however large the window.
    void scrollBarsShowOnlyWhileTheFormDoesNotFit_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("down");
        QTest::newRow("the form's size") << kForm << false << false;
        QTest::newRow("larger") << kForm + QSize(370, 166) << false << false;
        QTest::newRow("too short") << kForm + QSize(70, -134) << false << true;
        QTest::newRow("too short, and the bar makes it too narrow")
            << kForm + QSize(kBar - 6, -134) << true << true;
        QTest::newRow("too narrow") << kForm + QSize(-230, 166) << true << false;
        QTest::newRow("small") << QSize(400, 300) << true << true;
    }
    void scrollBarsShowOnlyWhileTheFormDoesNotFit() {
        QFETCH(QSize, size);
        QFETCH(bool, across);
        QFETCH(bool, down);
        MainWindow window(framePictures(), programClickHandlers());
        window.resize(size);
        QVERIFY(showActive(window));
        const FormScroller& view = window.scroller();
        QCOMPARE(view.horizontalBar().isVisible(), across);
        QCOMPARE(view.verticalBar().isVisible(), down);
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QCOMPARE(view.visibleArea(),
                 QRect(0, 0, size.width() - (down ? bar : 0), size.height() - (across ? bar : 0)));
        // Scrolled to the far corner, the form's own corner shows there.
        view.horizontalBar().setValue(view.horizontalBar().maximum());
        view.verticalBar().setValue(view.verticalBar().maximum());
        const QSize visible = view.visibleArea().size();
        QCOMPARE(view.offset(), QPoint(std::max(0, kForm.width() - visible.width()),
                                       std::max(0, kForm.height() - visible.height())));
        QCOMPARE(onForm(window, "Label6"), QRect(288, 456, 489, 33));
    }

    // The wheel, over a control that does not take it, moves the view down
    // to the note at the foot of the form, and moves every control alike.
    void theWheelBringsTheNoteIntoView() {
        MainWindow window(framePictures(), programClickHandlers());
        window.resize(kForm.width() + kBar, 320);
        QVERIFY(showActive(window));
        const QRect visible = window.scroller().visibleArea();
        QVERIFY(window.scroller().horizontalBar().isHidden());
        auto* note = controlOf<QLabel>(window, "Label5");
        QVERIFY(!visible.contains(note->geometry()));

        for (int i = 0; i < 40 && !visible.contains(note->geometry()); ++i) {
            turnWheel(controlOf(window, "Label4"));
        }
        QVERIFY2(visible.contains(note->geometry()), "the wheel did not reach Label5");
        QCOMPARE(window.scroller().offset().y(), window.scroller().verticalBar().value());
        QCOMPARE(onForm(window, "Label5"), QRect(40, 560, 745, 57));
        QCOMPARE(onForm(window, "Picture12"), QRect(496, 616, 1, 9));

        // Back up again, all the way.
        turnWheel(controlOf(window, "Label5"), -40);
        QCOMPARE(window.scroller().offset(), QPoint(0, 0));
        QCOMPARE(controlOf(window, "Label2")->geometry(), QRect(288, 8, 305, 25));
    }

    // Tab and Shift+Tab, through every stop and back, and the arrow keys
    // along the option buttons: each focused control shows whole in the
    // view, with the mark the window draws around the smallest of them.
    void theKeyboardBringsTheFocusIntoView_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("stops");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << tabStops();
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << tabStops();
        QTest::newRow("arrow keys") << int(Qt::Key_Right) << optionButtons();
    }
    void theKeyboardBringsTheFocusIntoView() {
        QFETCH(int, key);
        QFETCH(int, stops);
        MainWindow window(framePictures(), programClickHandlers());
        window.resize(300, 240);
        QVERIFY(showActive(window));
        if (key == Qt::Key_Right) {
            controlOf(window, "Option1")->setFocus(Qt::TabFocusReason);
        }
        const QRect visible = window.scroller().visibleArea();
        QStringList hidden;
        for (int i = 0; i < stops; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QWidget* focused = QApplication::focusWidget();
            const QRect control = focused->geometry();
            // A frame holder's mark reaches four pixels around it.
            const QRect needed = control.width() < 8 ? control.adjusted(-4, -4, 4, 4) : control;
            if (!visible.contains(needed)) {
                hidden << focused->objectName();
            }
        }
        QCOMPARE(hidden, QStringList{});
        QCOMPARE(onForm(window, "Picture9"), QRect(312, 640, 1, 1));
        if (key != Qt::Key_Right) {
            // Round to cmdGo again, with the title and the introduction
            // above it in view.
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdGo"));
            QCOMPARE(window.scroller().offset().y(), 0);
        }
    }

    // Page Down and Page Up on a control that does not take them turn the
    // view a page, down to the note that takes no focus and back.
    void pageKeysTurnTheView() {
        MainWindow window(framePictures(), programClickHandlers());
        window.resize(kForm.width() + kBar, 300);
        QVERIFY(showActive(window));
        QWidget* button = controlOf(window, "cmdGo");
        const auto& view = window.scroller();
        for (int i = 0; i < 3; ++i) QTest::keyClick(button, Qt::Key_PageDown);
        QCOMPARE(view.offset().y(), view.verticalBar().maximum());
        QVERIFY(view.visibleArea().contains(controlOf(window, "Label5")->geometry()));
        QTest::keyClick(button, Qt::Key_PageUp);
        QCOMPARE(view.offset().y(), view.verticalBar().maximum() - view.visibleArea().height());
    }

    // A click is not a reason to move the view: the button stays under the
    // pointer between press and release, and presses.
    void aClickOnAControlHalfInViewLeavesTheViewWhereItIs() {
        QStringList pressed;
        MainWindow window(framePictures(), {[&](velmora::Form&) { pressed << "cmdGo"; },
                                            [&](velmora::Form&) { pressed << "Command1"; }});
        window.resize(500, 480);
        QVERIFY(showActive(window));
        auto* command1 = controlOf(window, "Command1");
        QVERIFY(!window.scroller().visibleArea().contains(command1->geometry()));
        QTest::mouseClick(command1, Qt::LeftButton, {}, QPoint(10, 3));
        QCOMPARE(pressed, QStringList{"Command1"});
        QCOMPARE(window.scroller().offset(), QPoint(0, 0));
    }

    // A frame assigned to a display box half out of view is on screen, as
    // far as it shows, when the assignment returns.
    void aFrameReachesTheScreenWhileItsBoxIsHalfInView() {
        MainWindow window(framePictures(), programClickHandlers());
        window.resize(420, 560);
        QVERIFY(showActive(window));
        window.scroller().verticalBar().setValue(100);
        QCOMPARE(window.scroller().offset(), QPoint(0, 100));
        QWidget* box = controlOf(window, "Picture5");
        const QRect shown = box->geometry().intersected(window.scroller().visibleArea());
        QVERIFY(!shown.isEmpty() && shown != box->geometry());

        const auto frame = framePictures().at("Picture9");
        window.pictureBox("Picture5").setPicture(frame);
        const QRect part = shown.translated(-box->pos());
        QCOMPARE(onScreen(box).copy(part), boxShowing(*frame, box->size()).copy(part));
    }
};

QTEST_MAIN(TestFormView)
#include "tst_form_view.moc"
