// SPDX-License-Identifier: MIT
// On a machine without one of the two faces' packages (the fontconfig
// fixture hides the face named in VELMORA_HIDDEN_FACE), the program says so
// once, naming the Debian package, and the fallback keeps every text inside
// its control; the title's face is built in and needs no package.

#include <QFontInfo>
#include <QTest>

#include "app/click_handlers.h"
#include "window/form/main_window.h"
#include "window/look/texts_to_fit.h"
#include "window_test_support.h"

using velmora::MainWindow;
using velmora::programClickHandlers;
using velmora::textsToFit;
using velmora::TextToFit;
using velmora::testing::CerrCapture;
using velmora::testing::controlOf;
using velmora::testing::framePictures;

class TestMissingFont : public QObject {
    Q_OBJECT

private slots:
    // Runs first: the faces are looked up once in the program's life.
    void theMissingFaceIsReportedOnceWithItsPackage() {
        const QString hidden = qEnvironmentVariable("VELMORA_HIDDEN_FACE");
        QVERIFY2(!hidden.isEmpty(), "run with VELMORA_HIDDEN_FACE and its fontconfig fixture");
        CerrCapture cerr;
        { MainWindow first(framePictures(), programClickHandlers()); }
        MainWindow second(framePictures(), programClickHandlers());
        const QStringList lines =
            QString::fromStdString(cerr.text()).split(u'\n', Qt::SkipEmptyParts);
        if (hidden == "Reggae One") {
            // The title's face is built in: nothing is missing.
            QCOMPARE(lines, QStringList());
            QCOMPARE(QFontInfo(controlOf(second, "Label2")->font()).family(),
                     QStringLiteral("Reggae One Title"));
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("velmora: the font " + hidden +
                                     " is not installed (Debian package fonts-ipafont-gothic)"),
                 qPrintable(lines[0]));
    }

    // Every text the window can show, in the font its control has.
    void textsStayInsideTheirControls_data() {
        QTest::addColumn<int>("index");  // in textsToFit()
        const std::vector<TextToFit> texts = textsToFit();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QTest::addRow("%s: %s", qPrintable(texts[i].control), qPrintable(texts[i].text.left(8)))
                << int(i);
        }
    }
    void textsStayInsideTheirControls() {
        QFETCH(int, index);
        const TextToFit text = textsToFit().at(std::size_t(index));
        MainWindow window(framePictures(), programClickHandlers());
        const QWidget* control = controlOf(window, text.control);
        QVERIFY(QFontInfo(control->font()).family() != qEnvironmentVariable("VELMORA_HIDDEN_FACE"));
        const QFontMetrics metrics(control->font());
        // A one-line text keeps to its width; its ascent and descent reach
        // beyond its height with the design's faces too.
        const QRect needed =
            text.oneLine ? QRect(text.room.topLeft(),
                                 QSize(metrics.horizontalAdvance(text.text), text.room.height()))
                         : metrics.boundingRect(text.room, text.flags, text.text);
        QVERIFY2(text.room.contains(needed),
                 qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                                .arg(control->font().family())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(text.room.width())
                                .arg(text.room.height())));
    }
};

QTEST_MAIN(TestMissingFont)
#include "tst_missing_font.moc"
