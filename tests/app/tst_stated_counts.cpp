// SPDX-License-Identifier: MIT
// What the program's texts outside the window say of its tables: how many
// views and speeds --help, the manual pages, AppStream, the package's
// description and the README name, in English and in Japanese; and where
// the font table's faces and packages are named by hand. Each is said
// against the table, so a view, a speed or a face changed there fails
// here, naming the file to update.

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "app/command_line.h"
#include "text/count_words.h"
#include "text/translation.h"
#include "viewer/speed_table.h"
#include "viewer/view_table.h"
#include "window/layout/layout_table.h"
#include "window/look/font_substitutions.h"

namespace {

QString sourceText(const QString& path) {
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file.fileName()));
    }
    // The manual page escapes its hyphens.
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// The row of the control `name` in the layout table.
std::size_t controlIndex(std::string_view name) {
    return std::size_t(&velmora::controlLayout(name) - velmora::kControlLayout.data());
}

QString word(std::size_t count) { return QString::fromStdString(velmora::countInWords(count)); }

}  // namespace

class TestStatedCounts : public QObject {
    Q_OBJECT

private slots:
    void everyCountNamedIsTheTables_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("--help") << velmora::helpDescription();
        for (const char* path :
             {"packaging/velmora.1", "packaging/velmora.metainfo.xml.in",
              "packaging/description.txt", "packaging/debian.cmake", "README.md"})
            QTest::newRow(path) << sourceText(QString::fromLatin1(path));
    }
    void everyCountNamedIsTheTables() {
        QFETCH(QString, text);
        const std::pair<const char*, std::size_t> facts[] = {
            {"views", velmora::kViewTable.size()}, {"speeds", velmora::kSpeedTable.size()}};
        QStringList countWords;
        for (const std::string_view countWord : velmora::kCountWords)
            countWords << QString::fromLatin1(countWord.data(), qsizetype(countWord.size()));
        const QString words = countWords.join(QLatin1Char('|'));
        int named = 0;
        for (const auto& [thing, count] : facts) {
            const QRegularExpression said(
                QStringLiteral("\\b(%1|\\d+) %2\\b").arg(words, QString::fromLatin1(thing)),
                QRegularExpression::CaseInsensitiveOption);
            for (const QRegularExpressionMatch& match : said.globalMatch(text)) {
                QVERIFY2(match.captured(1).compare(word(count), Qt::CaseInsensitive) == 0,
                         qPrintable(
                             QStringLiteral("it says \"%1\"; the table holds %2 %3")
                                 .arg(match.captured(0), word(count), QString::fromLatin1(thing))));
                ++named;
            }
        }
        // Each of these texts names the views; one that stopped saying how
        // many would pass this test unseen.
        QVERIFY2(named > 0, "it names no count of views or speeds");
    }

    // The Japanese texts count in Japanese: "三つの図", "五つの速さ".
    void everyJapaneseCountNamedIsTheTables_data() {
        QTest::addColumn<QString>("text");
        for (const char* path : {"packaging/ja/velmora.1", "packaging/velmora.metainfo.xml.in"})
            QTest::newRow(path) << sourceText(QString::fromLatin1(path));
    }
    void everyJapaneseCountNamedIsTheTables() {
        QFETCH(QString, text);
        const QStringList countWords =
            QStringLiteral("〇,一つ,二つ,三つ,四つ,五つ,六つ,七つ,八つ,九つ,十")
                .split(QLatin1Char(','));
        const std::pair<QString, std::size_t> facts[] = {
            {QStringLiteral("図"), velmora::kViewTable.size()},
            {QStringLiteral("速さ"), velmora::kSpeedTable.size()}};
        int named = 0;
        for (const auto& [thing, count] : facts) {
            const QRegularExpression said(
                QStringLiteral("(%1)の%2").arg(countWords.join(QLatin1Char('|')), thing));
            for (const QRegularExpressionMatch& match : said.globalMatch(text)) {
                QVERIFY2(count < std::size_t(countWords.size()) &&
                             match.captured(1) == countWords[qsizetype(count)],
                         qPrintable(QStringLiteral("it says \"%1\"; the table holds %2")
                                        .arg(match.captured(0))
                                        .arg(count)));
                ++named;
            }
        }
        QVERIFY2(named > 0, "it names no count of views or speeds");
    }

    // The views are named by their option buttons' captions: in Japanese
    // as the window has them, in English as its translation does.
    void everyViewIsNamedAsTheWindowNamesIt_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");  // as LANGUAGE names it; empty, Japanese
        for (const char* path : {"packaging/velmora.1", "packaging/velmora.metainfo.xml.in",
                                 "packaging/description.txt", "README.md"})
            QTest::newRow(path) << path << "en";
        for (const char* path : {"packaging/ja/velmora.1", "packaging/velmora.metainfo.xml.in",
                                 "src/app/velmora.desktop"})
            QTest::newRow(qPrintable(QStringLiteral("%1, Japanese").arg(path))) << path << "";
    }
    void everyViewIsNamedAsTheWindowNamesIt() {
        QFETCH(QString, path);
        QFETCH(QString, language);
        const QString text = sourceText(path);
        QCOMPARE(velmora::chooseLanguage({language}), language);
        for (const velmora::ViewEntry& view : velmora::kViewTable) {
            const QString caption = velmora::translated(
                velmora::kControlSettings[controlIndex(view.optionButton)].caption);
            QVERIFY2(text.contains(caption, Qt::CaseInsensitive),
                     qPrintable(caption + QStringLiteral(" is not named")));
        }
        velmora::chooseLanguage({});
    }

    // Where a face's package is named by hand: the manual pages name the
    // installed faces and their packages, install-deps installs every
    // face's package, the copyright file states each built-in face's.
    void everyFaceIsNamedWithItsPackage_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("builtIn");  // the faces built in, or the installed ones
        QTest::addColumn<bool>("withFace");
        QTest::newRow("manual page") << "packaging/velmora.1" << false << true;
        QTest::newRow("Japanese manual page") << "packaging/ja/velmora.1" << false << true;
        QTest::newRow("install-deps, installed") << "scripts/install-deps" << false << false;
        QTest::newRow("install-deps, built in") << "scripts/install-deps" << true << false;
        QTest::newRow("copyright") << "packaging/copyright.in" << true << false;
    }
    void everyFaceIsNamedWithItsPackage() {
        QFETCH(QString, path);
        QFETCH(bool, builtIn);
        QFETCH(bool, withFace);
        const QString text = sourceText(path);
        for (const velmora::FontFace& face : velmora::kFontFaces) {
            if (face.builtInFile.empty() == builtIn) continue;
            const QString named = QString::fromUtf8(face.face.data(), qsizetype(face.face.size()));
            const QString package =
                QString::fromUtf8(face.debianPackage.data(), qsizetype(face.debianPackage.size()));
            QVERIFY2(!withFace || text.contains(named),
                     qPrintable(named + QStringLiteral(" is not named")));
            QVERIFY2(text.contains(package), qPrintable(package + QStringLiteral(" is not named")));
        }
    }
};

QTEST_MAIN(TestStatedCounts)
#include "tst_stated_counts.moc"
