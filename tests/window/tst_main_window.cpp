// SPDX-License-Identifier: MIT
// The window velmora as a user meets it: its controls where the form puts
// them, their texts, fonts and colours, the keyboard, and the typical use.

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>

#include "app/click_handlers.h"
#include "frames/frame_store.h"
#include "viewer/animation_run.h"
#include "window/form/main_window.h"
#include "window_test_support.h"

using velmora::ClickHandlers;
using velmora::Form;
using velmora::FramePictures;
using velmora::MainWindow;
using velmora::programClickHandlers;
using velmora::testing::boxShowing;
using velmora::testing::controlOf;
using velmora::testing::framePictures;
using velmora::testing::onScreen;
using velmora::testing::showActive;

namespace {

// A window on the offscreen screen, active, with handlers that only note
// which button was pressed.
struct PressRecorder {
    // Names of the buttons whose handlers ran, in the order they ran; the tests compare it with a
    // one-element list, so a handler firing twice, or the wrong one firing, fails.
    QStringList pressed;
    // The first handler records "cmdGo" and the second "Command1", the same order typicalUse uses
    // when it builds handlers with .cmdGo first. Each handler captures this, so the recorder must
    // outlive the window; the tests declare the recorder before the window, so the window is
    // destroyed first.
    ClickHandlers handlers() {
        return {[this](Form&) { pressed << "cmdGo"; }, [this](Form&) { pressed << "Command1"; }};
    }
};

}  // namespace

// Each slot builds its own MainWindow from framePictures(), so nothing carries from one test to
// the next. Slots that depend on focus, painting or keys first call showActive and verify that it
// succeeded.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Only direct children are listed, so nested widgets such as the list's viewport drop out. The
    // set makes the comparison independent of child order, and two visible children with one name
    // would collapse into a single entry.
    void hasTheTwentyFourControlsAndNoOthers() {
        MainWindow window(framePictures(), programClickHandlers());
        std::set<QString> names;
        // What else the window holds, its scroll bars, stays hidden while
        // the form fits.
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isHidden is used rather than isVisible because the window is never shown here, so
            // isVisible would be false for every child; isHidden is true only for children that
            // were explicitly hidden.
            if (!child->isHidden()) {
                names.insert(child->objectName());
            }
        }
        const std::set<QString> expected{
            "Picture1", "Picture2", "Picture3", "Picture4",  "Picture5",  "Picture6",
            "Picture7", "Picture8", "Picture9", "Picture10", "Picture11", "Picture12",
            "Option1",  "Option2",  "Option3",  "Command1",  "List1",     "cmdGo",
            "Label1",   "Label2",   "Label3",   "Label4",    "Label5",    "Label6"};
        // Exactly these 24 names must be present, with nothing extra, so a new visible child fails
        // as surely as a missing one.
        QCOMPARE(names, expected);
    }

    void windowIsCaptionedAndSized() {
        MainWindow window(framePictures(), programClickHandlers());
        QCOMPARE(window.windowTitle(), QStringLiteral("velmora"));
        // The size from the form is the window's starting size; the next check shows the window
        // can still be made smaller than 830 pixels wide.
        QCOMPARE(window.size(), QSize(830, 734));
        QVERIFY(window.minimumSize().width() < 830);  // resizable
        // The icon must offer both the 16 and 32 pixel sizes, so the platform does not have to
        // scale one size to get the other.
        const QList<QSize> iconSizes = window.windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(16, 16)));
        QVERIFY(iconSizes.contains(QSize(32, 32)));
    }

    // Each row gives the class a control must inherit and its exact rectangle in window
    // coordinates. The rows include holders of 1x9 and 1x1 pixels, so even these tiny sizes must
    // come through unchanged.
    void controlsSitWhereTheFormPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Picture6, a display box") << "Picture6"
                                                 << "QWidget" << QRect(568, 208, 217, 209);
        QTest::newRow("Picture12, the tall holder") << "Picture12"
                                                    << "QWidget" << QRect(496, 616, 1, 9);
        QTest::newRow("Picture9, the lowest holder") << "Picture9"
                                                     << "QWidget" << QRect(312, 640, 1, 1);
        QTest::newRow("Option2, lower than its fellows")
            << "Option2"
            << "QRadioButton" << QRect(384, 424, 73, 12);
        QTest::newRow("Option3") << "Option3"
                                 << "QRadioButton" << QRect(632, 424, 81, 17);
        QTest::newRow("Command1") << "Command1"
                                  << "QPushButton" << QRect(40, 456, 113, 73);
        QTest::newRow("List1") << "List1"
                               << "QListWidget" << QRect(160, 456, 113, 76);
        QTest::newRow("cmdGo") << "cmdGo"
                               << "QPushButton" << QRect(304, 160, 217, 33);
        QTest::newRow("Label5") << "Label5"
                                << "QLabel" << QRect(40, 560, 745, 57);
        QTest::newRow("Label3") << "Label3"
                                << "QLabel" << QRect(288, 496, 385, 33);
    }
    void controlsSitWhereTheFormPutsThem() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        MainWindow window(framePictures(), programClickHandlers());
        QWidget* control = controlOf(window, qPrintable(name));
        // inherits() takes a class name, so a subclass of the listed class also passes; on
        // failure, the message gives the control's actual class.
        QVERIFY2(control->inherits(qPrintable(kind)), control->metaObject()->className());
        QCOMPARE(control->geometry(), geometry);

        // Resizing the window moves nothing.
        window.resize(400, 300);
        // After shrinking to 400x300, far below 830x734, the control must still have the same
        // rectangle, so positions are absolute and no layout moves them.
        QCOMPARE(control->geometry(), geometry);
    }

    // Captions must match character for character, full-width punctuation included, and Label3
    // must be empty when the window opens.
    void captionsAreTheFormsOwn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Option1") << "Option1" << QStringLiteral("正面");
        QTest::newRow("Option2") << "Option2" << QStringLiteral("斜め");
        QTest::newRow("Option3") << "Option3" << QStringLiteral("真横");
        QTest::newRow("Command1") << "Command1"
                                  << QStringLiteral("回転速度を選んでクリックして下さい");
        QTest::newRow("cmdGo") << "cmdGo" << QStringLiteral("見る方向を選んでクリックして下さい");
        QTest::newRow("Label1") << "Label1"
                                << QStringLiteral(
                                       "普通翼（枚数－3）・・・ここでは，羽根にスキューが付いてない"
                                       "一般的な翼を対象とします。");
        QTest::newRow("Label2") << "Label2" << QStringLiteral("プロペラのアニメーション");
        QTest::newRow("Label6") << "Label6"
                                << QStringLiteral(
                                       "アニメーションの回転速度は，見易さのため実際より遅くなりま"
                                       "す。実際の舶用プロペラでは海中移動物体などで3000rpmに達する"
                                       "ものもあり,超高速の表示は１/10程度を目安にして下さい。");
        QTest::newRow("Label3 starts empty") << "Label3" << QString();
    }
    void captionsAreTheFormsOwn() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        MainWindow window(framePictures(), programClickHandlers());
        QWidget* control = controlOf(window, qPrintable(name));
        // The rows name only buttons and labels, so when the control is not a QAbstractButton, its
        // text is read as a QLabel's.
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const QString shown =
            button != nullptr ? button->text() : qobject_cast<QLabel*>(control)->text();
        QCOMPARE(shown, caption);
        // The accessible name must equal the visible caption, so a screen reader announces the
        // same text that is drawn.
        QCOMPARE(control->accessibleName(), caption);
    }

    void introductionAndNoteHaveTheirLengths() {
        MainWindow window(framePictures(), programClickHandlers());
        const QString introduction = controlOf<QLabel>(window, "Label4")->text();
        const QString note = controlOf<QLabel>(window, "Label5")->text();
        // Lengths are counted in code points through toStdU32String, not in UTF-16 units as
        // QString::size would count them, so a character outside the Basic Multilingual Plane
        // counts once.
        QCOMPARE(introduction.toStdU32String().size(), 247u);
        QCOMPARE(note.toStdU32String().size(), 221u);
        // The note must open with its full-width heading followed by U+3000, the ideographic
        // space.
        QVERIFY(note.startsWith(QStringLiteral("ＮＯＴＥ：") + QChar(0x3000)));
    }

    // Picture boxes and the list draw no caption of their own, so each needs an accessible name.
    // The names pair a view's caption, the one on Option1 to Option3, with a second word. The
    // display boxes Picture4 to Picture6 share one word, and the frame holders end in a number.
    void controlsWithoutCaptionsAreNamedForScreenReaders_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("Picture4") << "Picture4" << QStringLiteral("正面 表示");
        QTest::newRow("Picture5") << "Picture5" << QStringLiteral("斜め 表示");
        QTest::newRow("Picture6") << "Picture6" << QStringLiteral("真横 表示");
        QTest::newRow("Picture1") << "Picture1" << QStringLiteral("正面 コマ1");
        QTest::newRow("Picture9") << "Picture9" << QStringLiteral("斜め コマ3");
        QTest::newRow("Picture11") << "Picture11" << QStringLiteral("真横 コマ2");
        QTest::newRow("List1") << "List1" << QStringLiteral("回転速度");
    }
    void controlsWithoutCaptionsAreNamedForScreenReaders() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        MainWindow window(framePictures(), programClickHandlers());
        QCOMPARE(controlOf(window, qPrintable(name))->accessibleName(), accessibleName);
    }

    void labelsWrapWithinTheirRectangles_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Label1") << "Label1";
        QTest::newRow("Label4, the introduction") << "Label4";
        QTest::newRow("Label5, the note") << "Label5";
        QTest::newRow("Label6") << "Label6";
        QTest::newRow("Label3 with the longest speed note") << "Label3";
    }
    void labelsWrapWithinTheirRectangles() {
        QFETCH(QString, name);
        MainWindow window(framePictures(), programClickHandlers());
        auto* label = controlOf<QLabel>(window, qPrintable(name));
        // Label3 starts empty, so the longest text it can receive is set through the form's own
        // label object before measuring.
        if (name == "Label3") {
            window.label("Label3").setCaption(
                "プロペラ鳴音（翼後縁からカルマン渦が発生し発生周期と翼の固有振動周期が同調するとき"
                "の金属音）が発生することがある。");
        }
        QVERIFY(label->wordWrap());
        // boundingRect with TextWordWrap, laid out within contentsRect, returns the rectangle that
        // the wrapped text needs. A word that cannot break, or too many lines, makes it wider or
        // taller than contentsRect, and the check fails with the needed size.
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(),
                                                               Qt::TextWordWrap, label->text());
        QVERIFY2(
            label->contentsRect().contains(needed),
            qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    }

    void command1sCaptionWrapsInsideItsButton() {
        MainWindow window(framePictures(), programClickHandlers());
        auto* button = controlOf<QPushButton>(window, "Command1");
        // Four pixels come off every side, so the caption must fit inside the button's frame and
        // not merely inside its outer rectangle.
        const QRect face = button->rect().adjusted(4, 4, -4, -4);
        const QRect needed = button->fontMetrics().boundingRect(
            face, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        // A wrapped height greater than one line's height means the caption takes at least two
        // lines.
        QVERIFY(needed.height() > button->fontMetrics().height());  // more than one line
        QVERIFY(face.contains(needed));

        // And it is drawn so: dark caption pixels on at least two separate rows of text.
        const QImage shown = button->grab().toImage();
        int textRows = 0;
        bool inText = false;
        for (int y = 0; y < shown.height(); ++y) {
            bool dark = false;
            // Columns from 6 to width - 7 are scanned, leaving out the button's side edges, so
            // that dark frame pixels do not make every row count as text.
            for (int x = 6; x < shown.width() - 6; ++x) {
                dark = dark || qGray(shown.pixel(x, y)) < 80;
            }
            // A band is counted only where a dark row follows a light one. For example, dark rows
            // 20 to 30 and 36 to 46, with light rows between them, give textRows = 2.
            textRows += (dark && !inText) ? 1 : 0;
            inText = dark;
        }
        QVERIFY2(textRows >= 2, qPrintable(QString::number(textRows)));
    }

    // The design's families are asked for by the faces that draw them here,
    // so Qt never substitutes a family name.
    void fontsAreTheFacesOfTheRequestedFamilies_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("face");
        // The window's own font is bold at 9 points; controls with a font of their own (List1,
        // Label4) are not bold, and Label2 uses a larger face that the program carries.
        QTest::newRow("cmdGo, the window's font") << "cmdGo" << 9 << true << "IPAPGothic";
        QTest::newRow("Label1, the window's font") << "Label1" << 9 << true << "IPAPGothic";
        QTest::newRow("Option3, the window's font") << "Option3" << 9 << true << "IPAPGothic";
        QTest::newRow("List1") << "List1" << 9 << false << "IPAPGothic";
        QTest::newRow("Label4") << "Label4" << 9 << false << "IPAPGothic";
        QTest::newRow("Label2, the title, built in")
            << "Label2" << 18 << false << "Reggae One Title";
    }
    void fontsAreTheFacesOfTheRequestedFamilies() {
        QFETCH(QString, name);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(QString, face);
        MainWindow window(framePictures(), programClickHandlers());
        const QFont font = controlOf(window, qPrintable(name))->font();
        QCOMPARE(font.family(), face);
        QCOMPARE(font.pointSize(), points);
        QCOMPARE(font.bold(), bold);
        // font.family() is only the requested name, while QFontInfo reports the face the font
        // actually resolved to. Requiring both to equal face shows that Qt substituted nothing.
        QCOMPARE(QFontInfo(font).family(), face);
    }

    void coloursAreTheSystemColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        // Silver is 192 in each channel; a row with an empty name checks the window itself rather
        // than a child.
        const QColor silver(192, 192, 192);
        QTest::newRow("window background") << "" << int(QPalette::Window) << silver;
        QTest::newRow("Option2 background") << "Option2" << int(QPalette::Window) << silver;
        QTest::newRow("Label4 background") << "Label4" << int(QPalette::Window) << silver;
        QTest::newRow("Label2 text, desktop teal")
            << "Label2" << int(QPalette::WindowText) << QColor(0, 128, 128);
    }
    void coloursAreTheSystemColours() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        // An empty name selects the window itself, so the same steps check both the window and its
        // controls.
        const QWidget* control = name.isEmpty() ? &window : controlOf(window, qPrintable(name));
        QCOMPARE(control->palette().color(QPalette::ColorRole(role)), colour);
        // Only background rows are checked in pixels as well. The text colour row would need a
        // pixel that lies on a glyph, while the bottom-right corner holds only background.
        if (role == QPalette::Window) {
            // Painted so, too: the bottom-right corner holds no text.
            const QImage shown = onScreen(control);
            QCOMPARE(QColor(shown.pixel(shown.width() - 1, shown.height() - 1)), colour);
        }
    }

    // The highlight, darkened just enough to read on the silver ground.
    void label3IsWrittenInTheHighlightsHue() {
        MainWindow window(framePictures(), programClickHandlers());
        const QColor text = controlOf(window, "Label3")->palette().color(QPalette::WindowText);
        const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
        // The hues may differ by at most 2 degrees, to allow for rounding when the colour is
        // darkened. For example, a highlight at hue 210 passes with text at 208 to 212, as long as
        // the text is darker.
        QVERIFY(std::abs(text.hslHue() - highlight.hslHue()) <= 2);
        QVERIFY(text.lightness() < highlight.lightness());
    }

    // The option buttons are one group and so one stop for Tab, the first
    // in tab order while none is chosen; the arrow keys move within it.
    void tabVisitsEveryControlButTheLabelsInTabIndexOrder() {
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        // Once shown, the window gives focus to cmdGo, so the walk of Tab presses starts from
        // there.
        QCOMPARE(QApplication::focusWidget(), controlOf(window, "cmdGo"));
        // There are 16 stops: the radio group appears once, as Option1, and the labels do not
        // appear at all.
        const QStringList expected{"List1",     "Command1",  "Option1",  "Picture4",
                                   "Picture5",  "Picture1",  "Picture2", "Picture3",
                                   "Picture7",  "Picture8",  "Picture9", "Picture10",
                                   "Picture11", "Picture12", "Picture6", "cmdGo"};
        QStringList visited;
        // Tab is pressed once per expected stop, each time on whichever widget holds focus then.
        // The last press must wrap back to cmdGo, which closes the cycle.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);

        for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
            QCOMPARE(controlOf(window, label)->focusPolicy(), Qt::NoFocus);
        }
        // Option2 still takes focus when it is asked directly, so the group is a single Tab stop
        // without its other buttons being unfocusable.
        controlOf(window, "Option2")->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), controlOf(window, "Option2"));
    }

    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pressed");
        // Return or keypad Enter presses cmdGo from every control except Command1, where it
        // presses Command1 itself.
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

        // Keypad Enter is sent with KeypadModifier, as a real keypad key would arrive, so the
        // window is tested against the events it actually gets.
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        // Exactly one handler must run, and only once.
        QCOMPARE(recorder.pressed, QStringList{pressed});
        // The default frame shows on the button Enter would press.
        QCOMPARE(controlOf<QPushButton>(window, qPrintable(pressed))->isDefault(), true);
        QCOMPARE(
            controlOf<QPushButton>(window, pressed == "cmdGo" ? "Command1" : "cmdGo")->isDefault(),
            false);
    }

    void otherKeysPressNothing() {
        PressRecorder recorder;
        MainWindow window(framePictures(), recorder.handlers());
        QVERIFY(showActive(window));
        // Shift+Return and a plain letter key must press neither button, so only unmodified Return
        // and keypad Enter act.
        QTest::keyClick(controlOf(window, "List1"), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(controlOf(window, "Picture5"), Qt::Key_A);
        QCOMPARE(recorder.pressed, QStringList{});
    }

    void opensWithEmptyListNoChoiceAndTheFirstFrames() {
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        QCOMPARE(controlOf<QListWidget>(window, "List1")->count(), 0);
        for (const char* option : {"Option1", "Option2", "Option3"}) {
            QVERIFY2(!controlOf<QRadioButton>(window, option)->isChecked(), option);
        }
        QCOMPARE(controlOf<QLabel>(window, "Label3")->text(), QString());

        // Each display box is paired with the frame holder whose picture it shows when the window
        // opens.
        const std::pair<const char*, const char*> firstFrames[] = {
            {"Picture4", "Picture1"}, {"Picture5", "Picture7"}, {"Picture6", "Picture10"}};
        for (const auto& [display, frame] : firstFrames) {
            const QWidget* box = controlOf(window, display);
            // The comparison is pixel for pixel against boxShowing for that frame's picture at the
            // box's size, so the picture must be unscaled and clipped in the same way.
            QCOMPARE(onScreen(box), boxShowing(*framePictures().at(frame), box->size()));
        }
    }

    void choosingWithoutPressingChangesNothing() {
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        // Return on cmdGo first fills the list, as typicalUse shows, so that the item at index 2
        // exists to be clicked.
        QTest::keyClick(controlOf(window, "cmdGo"), Qt::Key_Return);
        const QImage before = onScreen(controlOf(window, "Picture5"));

        QTest::mouseClick(controlOf(window, "Option2"), Qt::LeftButton);
        auto* list = controlOf<QListWidget>(window, "List1");
        // List clicks go to the viewport, so the point is the centre of item 2's rectangle in
        // viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        // The short wait lets queued events run before the checks, so any delayed reaction to the
        // clicks would show.
        QTest::qWait(20);

        QVERIFY(controlOf<QRadioButton>(window, "Option2")->isChecked());
        // ListIndex is zero-based, so 2 is the third item, the one that was clicked.
        QCOMPARE(window.listBox("List1").ListIndex(), 2);
        // Choosing a view and a speed alone leaves Label3 and Picture5 untouched; only pressing
        // Command1 acts on them.
        QCOMPARE(controlOf<QLabel>(window, "Label3")->text(), QString());
        QCOMPARE(onScreen(controlOf(window, "Picture5")), before);
    }

    // Enter fills the list, the user picks 中速 and 斜め and presses
    // Command1: Picture5 turns on screen, frame by frame, and Label3 gets
    // the note. Each pause looks at what the screen holds at that moment.
    void typicalUse() {
        QStringList shownAtPauses;
        std::vector<std::int32_t> pauses;
        // This stays null until the window below is built. The pause callback runs only after
        // Command1 is clicked, by which point it holds the window.
        MainWindow* windowSeen = nullptr;
        // The program's own cmdGo handler is kept, and Command1's handler is replaced by one that
        // calls command1_Click. Its pause callback records the pass count and what Picture5 shows
        // at that moment, instead of waiting.
        const ClickHandlers handlers{
            programClickHandlers().cmdGo, [&](Form& form) {
                velmora::command1_Click(form, [&](std::int32_t passes) {
                    pauses.push_back(passes);
                    const QImage shown = onScreen(controlOf(*windowSeen, "Picture5"));
                    QString frame = "?";
                    // The image on screen is compared with each oblique frame holder; "?" stays
                    // when none of them matches, which fails the comparison below.
                    for (const char* holder : {"Picture7", "Picture8", "Picture9"}) {
                        if (shown == boxShowing(*framePictures().at(holder), shown.size()))
                            frame = holder;
                    }
                    shownAtPauses << frame;
                });
            }};
        MainWindow window(framePictures(), handlers);
        windowSeen = &window;
        QVERIFY(showActive(window));

        // Focus is on cmdGo after showing, so Return fills the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* list = controlOf<QListWidget>(window, "List1");
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        QCOMPARE(items, (QStringList{"超低速", "低速", "中速", "高速", "超高速"}));

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QTest::mouseClick(controlOf(window, "Option2"), Qt::LeftButton);
        QTest::mouseClick(controlOf(window, "Command1"), Qt::LeftButton);

        QStringList expected;
        // Eight cycles of three frames give 24 pauses, each expected to show the next frame in the
        // order 7, 8, 9.
        for (int cycle = 0; cycle < 8; ++cycle)
            expected << "Picture7"
                     << "Picture8"
                     << "Picture9";
        QCOMPARE(shownAtPauses, expected);
        // All 24 pauses must carry 200000 passes, the count that command1_Click passes for the
        // speed at index 2.
        QCOMPARE(pauses, std::vector<std::int32_t>(24, 200000));
        QCOMPARE(controlOf<QLabel>(window, "Label3")->text(),
                 QStringLiteral("プロペラ鳴音（翼後縁からカルマン渦が発生し発生周期と翼の固有振動周"
                                "期が同調するときの金属音）が発生することがある。"));
        const QWidget* display = controlOf(window, "Picture5");
        // When the run ends, Picture5 is left showing the last frame of the cycle, Picture9.
        QCOMPARE(onScreen(display), boxShowing(*framePictures().at("Picture9"), display->size()));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
