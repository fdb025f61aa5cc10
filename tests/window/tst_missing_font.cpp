// SPDX-License-Identifier: MIT
// On a machine without one of the two faces' packages (the fontconfig
// fixture hides the face named in VELMORA_HIDDEN_FACE), the program says so
// once, naming the Debian package, and the fallback keeps every text inside
// its control; the title's face is built in and needs no package.

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/click_handlers.h"
#include "viewer/speed_table.h"
#include "window/form/main_window.h"
#include "window/layout/qt_text.h"
#include "window_test_support.h"

using velmora::MainWindow;
using velmora::programClickHandlers;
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

    void textsStayInsideTheirControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");  // empty: the control's own caption
        // A one-line label keeps to its width; its ascent and descent reach
        // beyond its height with the design's faces too.
        QTest::addColumn<bool>("oneLine");
        for (const char* name : {"Label1", "Label2"}) {
            QTest::newRow(name) << name << QString() << true;
        }
        for (const char* name : {"Label4", "Label5", "Label6", "cmdGo", "Command1"}) {
            QTest::newRow(name) << name << QString() << false;
        }
        for (const velmora::SpeedEntry& speed : velmora::kSpeedTable) {
            QTest::addRow("Label3, the note of %s", speed.listText.data())
                << "Label3" << velmora::toQString(speed.description) << false;
        }
    }
    void textsStayInsideTheirControls() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, oneLine);
        MainWindow window(framePictures(), programClickHandlers());
        QWidget* control = window.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QVERIFY(QFontInfo(control->font()).family() != qEnvironmentVariable("VELMORA_HIDDEN_FACE"));
        QRect room;
        QRect needed;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (!text.isEmpty()) window.label(qPrintable(name)).setCaption(velmora::toUtf8(text));
            room = label->contentsRect();
            needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
            if (oneLine) {
                QVERIFY(needed.height() < 2 * label->fontMetrics().lineSpacing());
                needed.setHeight(std::min(needed.height(), room.height()));
            }
        } else {
            auto* button = qobject_cast<QPushButton*>(control);
            room = button->rect().adjusted(4, 4, -4, -4);
            needed = button->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                                                        button->text());
        }
        QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                                                       .arg(control->font().family())
                                                       .arg(needed.width())
                                                       .arg(needed.height())
                                                       .arg(room.width())
                                                       .arg(room.height())));
    }
};

QTEST_MAIN(TestMissingFont)
#include "tst_missing_font.moc"
