// SPDX-License-Identifier: MIT
// The window in each language it is translated into: every text a user
// sees or a screen reader is told, with the list filled and each speed's
// note shown, is that language's, not the Japanese the window is written
// in; in a language written in Latin letters, no Japanese character is
// left.

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "app/click_handlers.h"
#include "text/translation.h"
#include "viewer/speed_table.h"
#include "window/form/accessibility.h"
#include "window/form/main_window.h"
#include "window/layout/layout_table.h"
#include "window/layout/qt_text.h"
#include "window_test_support.h"

using velmora::MainWindow;
using velmora::testing::controlOf;

namespace {

using Texts = QMap<QString, QString>;  // by where they are shown or told

void addAccessibleTexts(Texts& texts, const QString& where, QAccessibleInterface* control) {
    texts[where + " name"] = control->text(QAccessible::Name);
    texts[where + " description"] = control->text(QAccessible::Description);
}

void addTextsOf(Texts& texts, const QString& where, QWidget* control) {
    if (const auto* label = qobject_cast<QLabel*>(control)) {
        texts[where] = label->text();
    } else if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
        texts[where] = button->text();
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    addAccessibleTexts(texts, where, accessible);
    if (qobject_cast<QListWidget*>(control) != nullptr) {
        for (int row = 0; row < accessible->childCount(); ++row) {
            addAccessibleTexts(texts, where + QStringLiteral(" row %1").arg(row),
                               accessible->child(row));
        }
    }
    if (qobject_cast<QRadioButton*>(control) != nullptr) {
        addAccessibleTexts(texts, where + " group", accessible->parent());
    }
}

// The window's texts with List1 filled, and Label3 with each speed's note
// as a run sets it.
Texts windowTexts() {
    MainWindow window(velmora::testing::framePictures(), velmora::programClickHandlers());
    velmora::cmdGo_Click(window);
    Texts texts;
    for (const velmora::ControlLayout& layout : velmora::kControlLayout) {
        const QString name = velmora::toQString(layout.name);
        addTextsOf(texts, name, controlOf(window, name));
    }
    auto* list = controlOf<QListWidget>(window, "List1");
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        velmora::resolveSelectedSpeed(window);
        addTextsOf(texts, QStringLiteral("Label3 after row %1").arg(row),
                   controlOf(window, "Label3"));
    }
    return texts;
}

bool isJapanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x30ff) ||  // punctuation, kana
           (character >= 0x4e00 && character <= 0x9fff) ||  // kanji
           (character >= 0xff00 && character <= 0xffef);    // full-width forms
}

}  // namespace

class TestTranslatedWindow : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : velmora::builtInLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyTextIsTranslated() {
        QFETCH(QString, language);
        velmora::chooseLanguage({});
        const Texts japanese = windowTexts();
        QCOMPARE(velmora::chooseLanguage({language}), language);
        const Texts translated = windowTexts();
        velmora::chooseLanguage({});

        QCOMPARE(translated.keys(), japanese.keys());
        const bool latin = QLocale(language).script() == QLocale::LatinScript;
        int compared = 0;
        for (auto text = translated.cbegin(); text != translated.cend(); ++text) {
            const QString& original = japanese[text.key()];
            if (original.isEmpty()) {
                QVERIFY2(text.value().isEmpty(), qPrintable(text.key()));
                continue;
            }
            ++compared;
            QVERIFY2(text.value() != original,
                     qPrintable(text.key() + " is left as written: " + original));
            for (const char32_t character : text.value().toUcs4()) {
                QVERIFY2(!latin || !isJapanese(character),
                         qPrintable(text.key() + " keeps Japanese: " + text.value()));
            }
        }
        // The captions, the names of the boxes and frame holders, the rows
        // and the notes.
        QVERIFY2(compared > 40, qPrintable(QString::number(compared)));
    }

    // The title's face reaches far above its letters, so a translated
    // title is drawn raised: none of its ink is cut off by its label.
    void theTitleIsDrawnWhole_data() { everyTextIsTranslated_data(); }
    void theTitleIsDrawnWhole() {
        QFETCH(QString, language);
        QCOMPARE(velmora::chooseLanguage({language}), language);
        MainWindow window(velmora::testing::framePictures(), velmora::programClickHandlers());
        velmora::chooseLanguage({});
        auto* title = controlOf<QLabel>(window, "Label2");
        const QImage drawn = title->grab().toImage();
        const QRgb background = drawn.pixel(0, 0);
        int top = drawn.height();
        int bottom = -1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != background) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        const int ink = title->fontMetrics().tightBoundingRect(title->text()).height();
        QVERIFY2(bottom - top + 1 >= ink - 1,
                 qPrintable(QStringLiteral("%1 of %2 rows of ink drawn, rows %3 to %4 of %5")
                                .arg(bottom - top + 1)
                                .arg(ink)
                                .arg(top)
                                .arg(bottom)
                                .arg(drawn.height())));
    }

private:
    const velmora::AccessibleInterfaces accessible_{MainWindow::staticMetaObject};
};

QTEST_MAIN(TestTranslatedWindow)
#include "tst_translated_window.moc"
