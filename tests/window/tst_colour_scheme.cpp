// SPDX-License-Identifier: MIT
// The window under the user's colour scheme: every text readable on the
// ground it stands on, the ground and the controls of one scheme, and a
// change of scheme followed while the window is open. Measured from the
// painted pixels.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "app/click_handlers.h"
#include "window/form/main_window.h"
#include "window/look/system_colours.h"
#include "window_test_support.h"

using velmora::contrastRatio;
using velmora::MainWindow;
using velmora::programClickHandlers;
using velmora::testing::controlOf;
using velmora::testing::framePictures;
using velmora::testing::onScreen;
using velmora::testing::showActive;

namespace {

QPalette darkScheme() {
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    return dark;
}

// Sets the application's scheme for one test and puts the old one back.
class SchemeInUse {
public:
    explicit SchemeInUse(const QPalette& scheme) : saved_(QApplication::palette()) {
        QApplication::setPalette(scheme);
    }
    ~SchemeInUse() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// The part of a control where its text is drawn: an option button's
// caption without its circle.
QImage textArea(QWidget* control) {
    const QImage shown = onScreen(control);
    auto* option = qobject_cast<QRadioButton*>(control);
    if (option == nullptr) return shown;
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    return shown.copy(
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option));
}

// The text's own colour is the one farthest from the ground: the inside of
// a stroke, where no smoothing mixes the two.
double textContrast(const QImage& shown, QColor ground) {
    double best = 1.0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            best = std::max(best, contrastRatio(QColor(shown.pixel(x, y)), ground));
        }
    }
    return best;
}

// A speed note long enough to hold strokes drawn at full strength.
constexpr const char* kCavitationNote =
    "騒音大。翼面，翼後縁からプロペラキャビテーションの発生することがある。";

bool looksDark(QColor colour) { return colour.lightness() < 128; }

}  // namespace

class TestColourScheme : public QObject {
    Q_OBJECT

private slots:
    void contrastIsMeasuredAsWcagDoes_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself") << QColor(48, 140, 198) << QColor(48, 140, 198) << 1.0;
        QTest::newRow("teal on silver") << QColor(0, 128, 128) << QColor(192, 192, 192) << 2.62;
        QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }
    void contrastIsMeasuredAsWcagDoes() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(first, second))));
    }

    void everyTextIsReadableOnItsGround_data() {
        QTest::addColumn<QPalette>("scheme");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minimum");
        const QPalette light = QApplication::palette();
        const std::pair<const char*, QPalette> schemes[] = {{"light", light},
                                                            {"dark", darkScheme()}};
        for (const auto& [schemeName, scheme] : schemes) {
            for (const char* name : {"Label1", "Label3", "Label4", "Label5", "Label6", "Option1",
                                     "Option2", "Option3"}) {
                QTest::addRow("%s, %s", schemeName, name) << scheme << QString(name) << 4.5;
            }
            // 18-point text reads at a lower contrast.
            QTest::addRow("%s, Label2, the title", schemeName)
                << scheme << QString("Label2") << 2.5;
        }
    }
    void everyTextIsReadableOnItsGround() {
        QFETCH(QPalette, scheme);
        QFETCH(QString, name);
        QFETCH(double, minimum);
        SchemeInUse inUse(scheme);
        MainWindow window(framePictures(), programClickHandlers());
        window.label("Label3").setCaption(kCavitationNote);
        QVERIFY(showActive(window));

        const QImage ground = onScreen(&window);
        const QColor groundColour(ground.pixel(ground.width() - 1, ground.height() - 1));
        const double contrast = textContrast(textArea(controlOf(window, name)), groundColour);
        QVERIFY2(contrast >= minimum, qPrintable(QStringLiteral("%1:1").arg(contrast, 0, 'f', 2)));
    }

    // The list and the buttons come from the scheme, so the ground must too.
    void groundAndControlsAreOfOneScheme_data() {
        QTest::addColumn<QPalette>("scheme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << QApplication::palette() << false;
        QTest::newRow("dark") << darkScheme() << true;
    }
    void groundAndControlsAreOfOneScheme() {
        QFETCH(QPalette, scheme);
        QFETCH(bool, dark);
        SchemeInUse inUse(scheme);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));

        const QImage ground = onScreen(&window);
        QCOMPARE(looksDark(ground.pixel(ground.width() - 1, ground.height() - 1)), dark);
        const QImage list = onScreen(controlOf(window, "List1"));
        QCOMPARE(looksDark(list.pixel(list.width() / 2, list.height() / 2)), dark);
        const QImage button = onScreen(controlOf(window, "Command1"));
        QCOMPARE(looksDark(button.pixel(6, button.height() - 8)), dark);
    }

    // Under a light scheme the window looks as the form was drawn: the
    // classic silver ground, the desktop's teal title.
    void lightSchemeKeepsTheClassicColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        const QColor silver(192, 192, 192);
        QTest::newRow("window background") << "" << int(QPalette::Window) << silver;
        QTest::newRow("Option2 background") << "Option2" << int(QPalette::Window) << silver;
        QTest::newRow("Label4 background") << "Label4" << int(QPalette::Window) << silver;
        QTest::newRow("Label2 text, desktop teal")
            << "Label2" << int(QPalette::WindowText) << QColor(0, 128, 128);
    }
    void lightSchemeKeepsTheClassicColours() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(showActive(window));
        const QWidget* control = name.isEmpty() ? &window : controlOf(window, qPrintable(name));
        QCOMPARE(control->palette().color(QPalette::ColorRole(role)), colour);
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
        QVERIFY(std::abs(text.hslHue() - highlight.hslHue()) <= 2);
        QVERIFY(text.lightness() < highlight.lightness());
    }

    void aChangeOfSchemeIsFollowedWhileOpen() {
        MainWindow window(framePictures(), programClickHandlers());
        window.label("Label3").setCaption(kCavitationNote);
        QVERIFY(showActive(window));
        {
            SchemeInUse inUse(darkScheme());
            QTest::qWait(20);
            const QImage ground = onScreen(&window);
            const QColor groundColour(ground.pixel(ground.width() - 1, ground.height() - 1));
            QCOMPARE(groundColour, QColor(53, 53, 53));
            QVERIFY(textContrast(onScreen(controlOf(window, "Label3")), groundColour) >= 4.5);
            QVERIFY(textContrast(onScreen(controlOf(window, "Label4")), groundColour) >= 4.5);
        }
        QTest::qWait(20);
        const QImage ground = onScreen(&window);
        QCOMPARE(QColor(ground.pixel(ground.width() - 1, ground.height() - 1)),
                 QColor(192, 192, 192));
    }
};

QTEST_MAIN(TestColourScheme)
#include "tst_colour_scheme.moc"
