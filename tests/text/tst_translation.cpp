// SPDX-License-Identifier: MIT
// The window's language: the first of the user's languages that is
// Japanese or has a translation, Japanese when none has; every file in
// translations/ built in.

#include <QTest>

#include "text/translation.h"
#include "viewer/speed_table.h"

using velmora::chooseLanguage;
using velmora::translated;

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    // Rows as QLocale::uiLanguages lists them from LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG.
    void theFirstLanguageWithATranslationWins_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("en_US") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("en_GB, by its language alone") << QStringList{"en-GB", "en-Latn-GB"} << "en";
        QTest::newRow("LANGUAGE=ja, LANG=en_US")
            << QStringList{"ja", "ja-Jpan-JP", "ja-JP", "en-US"} << "";
        QTest::newRow("LANGUAGE=en:ja") << QStringList{"en", "ja"} << "en";
        QTest::newRow("LANGUAGE=fr:en, French untranslated")
            << QStringList{"fr", "fr-Latn-FR", "fr-FR", "en", "en-Latn-US"} << "en";
        QTest::newRow("de_DE, untranslated") << QStringList{"de-DE", "de-Latn-DE", "de"} << "";
        QTest::newRow("C, C.UTF-8 and POSIX") << QStringList{"C"} << "";
        QTest::newRow("ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void theFirstLanguageWithATranslationWins() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(chooseLanguage(uiLanguages), chosen);
        const QString slowest = translated(velmora::kSpeedTable[0].listText);
        if (chosen.isEmpty()) {
            QCOMPARE(slowest, QStringLiteral("超低速"));
        } else {
            QVERIFY2(slowest != QStringLiteral("超低速"), qPrintable(slowest));
        }
    }

    // A text the translation does not have is shown as written.
    void aTextWithoutTranslationStaysAsWritten() {
        QCOMPARE(chooseLanguage({"en"}), QStringLiteral("en"));
        QCOMPARE(translated("未訳の文"), QStringLiteral("未訳の文"));
        chooseLanguage({});
    }

    void everyTranslationFileIsBuiltIn() {
        QStringList files = QStringLiteral(VELMORA_TRANSLATIONS).split(u';');
        QStringList builtIn = velmora::builtInLanguages();
        files.sort();
        builtIn.sort();
        QCOMPARE(builtIn, files);
    }
};

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
