// SPDX-License-Identifier: MIT
// Every character of every text the window can show is in the face that
// draws it: the window asks Qt not to merge other faces in, so a character
// missing from its face would show as a box. Under a Japanese locale too,
// where the faces go by their Japanese names.

#include <QRawFont>
#include <QTest>

#include "text/translation.h"
#include "window/layout/layout_table.h"
#include "window/look/font_substitutions.h"
#include "window/look/texts_to_fit.h"

using namespace velmora;

Q_DECLARE_METATYPE(const ControlFont*)

class TestGlyphCoverage : public QObject {
    Q_OBJECT

private slots:
    // LANGUAGE names the language of the run; unset, Japanese.
    void initTestCase() {
        QCOMPARE(velmora::chooseUserLanguage(), qEnvironmentVariable("LANGUAGE"));
    }

    void everyCharacterIsInItsFace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<const ControlFont*>("font");
        for (const TextToFit& text : textsToFit()) {
            QTest::addRow("%s: %s", qPrintable(text.control), qPrintable(text.text.left(8)))
                << text.text << text.font;
        }
    }
    void everyCharacterIsInItsFace() {
        QFETCH(QString, text);
        QFETCH(const ControlFont*, font);
        const QFont drawing = programFonts().font(font->family, font->points, font->bold);
        QVERIFY(drawing.styleStrategy() & QFont::NoFontMerging);
        const QRawFont face = QRawFont::fromFont(drawing);
        QVERIFY(face.isValid());
        QString missing;
        for (const char32_t character : text.toUcs4()) {
            if (!face.supportsCharacter(character)) {
                missing += QString::fromUcs4(&character, 1);
            }
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(face.familyName() + QStringLiteral(" lacks ") + missing));
    }
};

QTEST_MAIN(TestGlyphCoverage)
#include "tst_glyph_coverage.moc"
