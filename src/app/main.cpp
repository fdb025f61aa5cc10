// SPDX-License-Identifier: MIT
#include <QApplication>

#include "app/click_handlers.h"
#include "app/command_line.h"
#include "app/platform_choice.h"
#include "app/platform_start.h"
#include "app/standard_streams.h"
#include "app/start_up.h"
#include "frames/built_in_pictures.h"
#include "text/locale_charset.h"

namespace {

// Converts every argument through the locale charset, argv[0] included, because displayEnvironment
// skips index 0 itself and reads options paired with the following argument.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(velmora::fromLocaleCharset(argv[i]));
    return arguments;
}

}  // namespace

// Everything before the QApplication must run without one: the command line answers, the display
// check and the platform choice all happen first, and Qt reads QT_QPA_PLATFORM when the
// QApplication is built.
int main(int argc, char* argv[]) {
    velmora::keepStandardStreamsOpen();
    if (const std::optional<int> status = velmora::answerCommandLine(argc, argv)) {
        return *status;
    }
    const QStringList arguments = argumentsOf(argc, argv);
    // A start with neither display variable, and no -display or -platform argument, ends here with
    // one error line and status 1, before Qt tries any plugin.
    if (!velmora::hasDisplayToOpenOn(velmora::displayEnvironment(arguments))) {
        velmora::writeErrorLine(QStringLiteral(
            "velmora: no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set)"));
        return 1;
    }
    const QString platform = velmora::preferredPlatform(velmora::sessionEnvironment());
    if (!platform.isEmpty()) {
        // Only set when preferredPlatform chose something, so a user's own QT_QPA_PLATFORM is
        // never replaced.
        qputenv("QT_QPA_PLATFORM", platform.toUtf8());
    }
    // Read again: the platforms to try may have just been chosen.
    std::optional<velmora::PlatformStart> start(std::in_place,
                                                velmora::displayEnvironment(arguments));
    QApplication app(argc, argv);
    // finish() runs once the QApplication exists, and the reset destroys the PlatformStart before
    // the window's run begins.
    start->finish();
    start.reset();
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    // loadFramePictures is passed uncalled, so when the frames are decoded is left to runVelmora.
    return velmora::runVelmora(velmora::loadFramePictures, velmora::programClickHandlers());
}
