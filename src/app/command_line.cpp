// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "text/count_words.h"
#include "viewer/view_table.h"

namespace velmora {

QString helpDescription() {
    return QStringLiteral(
               "A ship propeller turning in %1 views, in one window.\n"
               "Its texts are in Japanese, or in English where the user's language is English.\n"
               "Qt's own options, such as -platform NAME, are accepted too.")
        .arg(QString::fromStdString(countInWords(kViewTable.size())));
}

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    // A plain start has no arguments, and needs no parser.
    if (argc < 2) {
        return std::nullopt;
    }
    // The parser's texts name the program through a QCoreApplication; the
    // QApplication that opens the window comes after this one is gone.
    int count = argc;
    const QCoreApplication application(count, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(helpDescription());
    // Qt's options are single-dash words (-platform, -reverse): read as one
    // option each, never as a row of one-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // False for Qt's own options, which this parser does not know; what it
    // knows is read all the same.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }
    return std::nullopt;
}

}  // namespace velmora
