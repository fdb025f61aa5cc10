// SPDX-License-Identifier: MIT
// Every text the window can show stays inside its control, in the face that
// draws it: on a machine with both faces, and on one without one of their
// packages (the fontconfig fixture hides the face named in
// VELMORA_HIDDEN_FACE), where the program says so once, naming the Debian
// package, and the fallback keeps the texts inside their controls. The
// title's face is built in and needs no package.

#include <QFontInfo>
#include <QTest>
#include <memory>

#include "app/click_handlers.h"
#include "text/translation.h"
#include "window/form/main_window.h"
#include "window/layout/qt_text.h"
#include "window/look/font_substitutions.h"
#include "window/look/texts_to_fit.h"
#include "window_test_support.h"

using velmora::MainWindow;
using velmora::programClickHandlers;
using velmora::textsToFit;
using velmora::TextToFit;
using velmora::toQString;
using velmora::testing::CerrCapture;
using velmora::testing::controlOf;
using velmora::testing::framePictures;

class TestTextsFit : public QObject {
    Q_OBJECT

private slots:
    // LANGUAGE names the language of the run; unset, Japanese.
    void initTestCase() {
        QCOMPARE(velmora::chooseUserLanguage(), qEnvironmentVariable("LANGUAGE"));
    }

    // Runs first: the faces are looked up once in the program's life.
    void theMissingFaceIsReportedOnceWithItsPackage() {
        const QString hidden = qEnvironmentVariable("VELMORA_HIDDEN_FACE");
        if (hidden.isEmpty()) QSKIP("no face is hidden");
        CerrCapture cerr;
        auto first = std::make_unique<MainWindow>(framePictures(), programClickHandlers());
        first.reset();
        MainWindow second(framePictures(), programClickHandlers());
        const QStringList lines =
            QString::fromStdString(cerr.text()).split(u'\n', Qt::SkipEmptyParts);
        if (hidden == "Reggae One") {
            // The title's face is built in: nothing is missing.
            QCOMPARE(lines, QStringList());
            QCOMPARE(QFontInfo(controlOf(second, "Label2")->font()).family(),
                     toQString(velmora::fontFaceFor(velmora::kTitleFont.family).face));
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("velmora: the font " + hidden +
                                     " is not installed (Debian package fonts-ipafont-gothic)"),
                 qPrintable(lines[0]));
    }

    // The design's families are asked for by the faces that draw them here,
    // so Qt never substitutes a family name.
    void fontsAreTheFacesOfTheRequestedFamilies_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("face");
        const QString gothic = toQString(velmora::kFontFaces[0].face);
        const QString title = toQString(velmora::kFontFaces[1].face);
        QTest::newRow("cmdGo, the window's font") << "cmdGo" << 9 << true << gothic;
        QTest::newRow("Label1, the window's font") << "Label1" << 9 << true << gothic;
        QTest::newRow("Option3, the window's font") << "Option3" << 9 << true << gothic;
        QTest::newRow("List1") << "List1" << 9 << false << gothic;
        QTest::newRow("Label4") << "Label4" << 9 << false << gothic;
        QTest::newRow("Label2, the title, built in") << "Label2" << 18 << false << title;
    }
    void fontsAreTheFacesOfTheRequestedFamilies() {
        if (!qEnvironmentVariableIsEmpty("VELMORA_HIDDEN_FACE")) QSKIP("a face is hidden");
        QFETCH(QString, name);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(QString, face);
        MainWindow window(framePictures(), programClickHandlers());
        const QFont font = controlOf(window, qPrintable(name))->font();
        QCOMPARE(font.family(), face);
        QCOMPARE(font.pointSize(), points);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(QFontInfo(font).family(), face);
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
        // A translated line is raised to keep its ink inside: its ink must
        // be no taller than the room.
        if (text.oneLine && !qEnvironmentVariableIsEmpty("LANGUAGE")) {
            const int ink = metrics.tightBoundingRect(text.text).height();
            QVERIFY2(
                ink <= text.room.height(),
                qPrintable(QStringLiteral("ink %1 high in %2").arg(ink).arg(text.room.height())));
        }
        QVERIFY2(text.room.contains(needed),
                 qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                                .arg(control->font().family())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(text.room.width())
                                .arg(text.room.height())));
    }
};

QTEST_MAIN(TestTextsFit)
#include "tst_texts_fit.moc"
