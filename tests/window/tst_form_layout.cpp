// SPDX-License-Identifier: MIT
// The window as the form lays it out: its controls and no others, each
// of its kind where the form puts it, with the form's captions, a name for
// screen readers where it has none, and nothing moved by a resize.

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <set>

#include "app/click_handlers.h"
#include "window/form/main_window.h"
#include "window/layout/layout_table.h"
#include "window/layout/qt_text.h"
#include "window_test_support.h"

using velmora::MainWindow;
using velmora::programClickHandlers;
using velmora::toQString;
using velmora::testing::controlOf;
using velmora::testing::framePictures;

namespace {

// Finds the caption the layout table gives the control by comparing each entry's name, converted
// to QString, with the object name. When no entry matches, qFatal ends the whole test run, so a
// mistyped row cannot pass with an empty caption.
std::string_view captionInTable(const QString& name) {
    for (const velmora::ControlSettings& settings : velmora::kControlSettings) {
        if (toQString(settings.name) == name) return settings.caption;
    }
    qFatal("no control %s in the layout table", qPrintable(name));
}

}  // namespace

// Each slot builds its own MainWindow from framePictures() and programClickHandlers(), so no slot
// sees resizes, scrolling or focus left over from another.
class TestFormLayout : public QObject {
    Q_OBJECT

private slots:
    // Only direct children are gathered, so a widget nested inside a control is not counted.
    // Comparing sets makes a missing control, an extra visible one or a renamed one fail alike.
    void hasTheTwentyFourControlsAndNoOthers() {
        MainWindow window(framePictures(), programClickHandlers());
        std::set<QString> names;
        // What else the window holds, its scroll bars, stays hidden while
        // the form fits.
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The window is never shown here, so isVisible() would be false for every child.
            // isHidden() is true only for children hidden explicitly, such as the scroll bars
            // while the form fits.
            if (!child->isHidden()) {
                names.insert(child->objectName());
            }
        }
        const std::set<QString> expected{
            "Picture1", "Picture2", "Picture3", "Picture4",  "Picture5",  "Picture6",
            "Picture7", "Picture8", "Picture9", "Picture10", "Picture11", "Picture12",
            "Option1",  "Option2",  "Option3",  "Command1",  "List1",     "cmdGo",
            "Label1",   "Label2",   "Label3",   "Label4",    "Label5",    "Label6"};
        QCOMPARE(names, expected);
    }

    void windowIsCaptionedAndSized() {
        MainWindow window(framePictures(), programClickHandlers());
        QCOMPARE(window.windowTitle(), QStringLiteral("velmora"));
        // 830 x 734 is the size the window opens at. A minimum width below that is what lets the
        // window be made narrower.
        QCOMPARE(window.size(), QSize(830, 734));
        QVERIFY(window.minimumSize().width() < 830);  // resizable
        // Both icon sizes must be offered, for the title bar and for larger places such as a task
        // switcher.
        const QList<QSize> iconSizes = window.windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(16, 16)));
        QVERIFY(iconSizes.contains(QSize(32, 32)));
    }

    // Each row names a control, the Qt class it must be or derive from, and its rectangle in the
    // window. The window is unshown and unscrolled, so this rectangle is also the control's place
    // on the form.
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
        // inherits() goes through the meta-object, so a subclass of the listed class passes. On
        // failure the message shows the control's actual class.
        QVERIFY2(control->inherits(qPrintable(kind)), control->metaObject()->className());
        QCOMPARE(control->geometry(), geometry);

        // Resizing the window moves nothing.
        window.resize(400, 300);
        // Even at 400 x 300, far below 830 x 734, each control keeps the rectangle it had, so the
        // resize must not lay controls out again.
        QCOMPARE(control->geometry(), geometry);
    }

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
        // QString() equals an empty text, so this row passes only while Label3 shows nothing.
        QTest::newRow("Label3 starts empty") << "Label3" << QString();
    }
    // Buttons are read through QAbstractButton::text() and every other row through QLabel. The
    // data therefore lists only buttons and labels. The shown caption must also be the control's
    // accessible name.
    void captionsAreTheFormsOwn() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        MainWindow window(framePictures(), programClickHandlers());
        QWidget* control = controlOf(window, qPrintable(name));
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const QString shown =
            button != nullptr ? button->text() : qobject_cast<QLabel*>(control)->text();
        QCOMPARE(shown, caption);
        QCOMPARE(control->accessibleName(), caption);
    }

    // The introduction and the note say what the layout table has them
    // say, the note after its mark and an ideographic space.
    void introductionAndNoteAreTheTablesOwn_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Label4, the introduction") << "Label4";
        QTest::newRow("Label5, the note") << "Label5";
    }
    // The text is compared with the layout table's entry rather than with a literal, so editing
    // the table cannot break this test. The non-empty check stops an empty table entry from
    // passing.
    void introductionAndNoteAreTheTablesOwn() {
        QFETCH(QString, name);
        MainWindow window(framePictures(), programClickHandlers());
        const QString shown = controlOf<QLabel>(window, name)->text();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown, toQString(captionInTable(name)));
        // The note must additionally begin with the fullwidth NOTE mark and colon, followed by
        // U+3000.
        if (name == "Label5")
            QVERIFY(shown.startsWith(QStringLiteral("ＮＯＴＥ：") + QChar(0x3000)));
    }

    // Controls that show no text get a name from their option's caption: display boxes add 表示, and
    // frame holders add コマ and a frame number, as in Picture9, 斜め コマ3. List1 takes the speed it
    // offers.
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

    // Labels wrap their captions within their rectangles (that each text
    // fits is the texts' own test).
    void labelsWrap() {
        MainWindow window(framePictures(), programClickHandlers());
        // The test walks the layout table, not a fixed list, so a label added to the table is
        // checked too. The failing label's name is printed.
        for (const velmora::ControlLayout& layout : velmora::kControlLayout) {
            if (layout.kind == velmora::ControlKind::Label) {
                QVERIFY2(controlOf<QLabel>(window, toQString(layout.name))->wordWrap(),
                         layout.name.data());
            }
        }
    }

    // There are two checks: the font metrics say the caption needs more than one line and fits
    // inside the button's face, and the drawn button shows at least two lines of dark text.
    void command1sCaptionWrapsInsideItsButton() {
        MainWindow window(framePictures(), programClickHandlers());
        auto* button = controlOf<QPushButton>(window, "Command1");
        // The face is the button less 4 pixels on each side; the wrapped text must lie wholly
        // within it.
        const QRect face = button->rect().adjusted(4, 4, -4, -4);
        const QRect needed = button->fontMetrics().boundingRect(
            face, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY(needed.height() > button->fontMetrics().height());  // more than one line
        QVERIFY(face.contains(needed));

        // And it is drawn so: dark caption pixels on at least two separate rows of text.
        const QImage shown = button->grab().toImage();
        int textRows = 0;
        bool inText = false;
        // Each pixel row counts as dark if any pixel between x = 6 and width − 6 has gray below
        // 80, which skips the button's border. Only a dark row directly after a light one starts a
        // new text line. For example, dark rows 10–20 and 25–35 count 2.
        for (int y = 0; y < shown.height(); ++y) {
            bool dark = false;
            for (int x = 6; x < shown.width() - 6; ++x) {
                dark = dark || qGray(shown.pixel(x, y)) < 80;
            }
            textRows += (dark && !inText) ? 1 : 0;
            inText = dark;
        }
        QVERIFY2(textRows >= 2, qPrintable(QString::number(textRows)));
    }
};

// QTEST_MAIN creates the application and runs each private slot, once for every row of its _data
// slot.
QTEST_MAIN(TestFormLayout)
#include "tst_form_layout.moc"
