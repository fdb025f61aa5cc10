// SPDX-License-Identifier: MIT
// Every character of every text the window can show is in the face that
// draws it: the window asks Qt not to merge other faces in, so a character
// missing from its face would show as a box.

#include <QRawFont>
#include <QTest>

#include "viewer/speed_table.h"
#include "window/layout/layout_table.h"
#include "window/layout/qt_text.h"
#include "window/look/font_substitutions.h"

using namespace velmora;

Q_DECLARE_METATYPE(const ControlFont*)

class TestGlyphCoverage : public QObject {
    Q_OBJECT

private slots:
    void everyCharacterIsInItsFace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<const ControlFont*>("font");
        for (const ControlSettings& settings : kControlSettings) {
            const ControlFont* font =
                settings.font != nullptr ? settings.font : kWindowSettings.font;
            if (!settings.caption.empty()) {
                QTest::newRow(settings.name.data()) << toQString(settings.caption) << font;
            }
            if (settings.name == "List1" || settings.name == "Label3") {
                for (const SpeedEntry& speed : kSpeedTable) {
                    const std::string_view text =
                        settings.name == "List1" ? speed.listText : speed.description;
                    QTest::addRow("%s, %s", settings.name.data(), speed.listText.data())
                        << toQString(text) << font;
                }
            }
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
