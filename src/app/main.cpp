// SPDX-License-Identifier: MIT
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/click_handlers.h"
#include "app/platform_choice.h"
#include "app/platform_failure.h"
#include "app/start_up.h"
#include "frames/frame_store.h"

namespace {

// Qt aborts with a screenful of advice when it finds no display; one line
// says it better. A platform chosen by hand is left to Qt.
bool displayToOpenOn() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QtMessageHandler qtMessages = nullptr;
std::vector<velmora::PlatformMessage> platformMessages;

// While the platform starts, Qt's messages are kept: should no platform
// open, they tell in one line why, and the program ends instead of
// aborting. Those of the platform plugins are not shown otherwise.
void platformStartMessages(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    const QString category =
        QString::fromLatin1(context.category != nullptr ? context.category : "");
    if (type == QtFatalMsg) {
        const QString line =
            velmora::describePlatformFailure(platformMessages, velmora::displayEnvironment());
        std::fprintf(stderr, "%s\n", qPrintable(line));
        std::_Exit(1);
    }
    platformMessages.push_back(
        {category == QLatin1StringView("default") ? QString() : category, message});
    if (qtMessages != nullptr && !velmora::isPlatformMessage(platformMessages.back())) {
        qtMessages(type, context, message);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!displayToOpenOn()) {
        std::fputs(
            "velmora: no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set)\n",
            stderr);
        return 1;
    }
    const QString platform = velmora::preferredPlatform(velmora::sessionEnvironment());
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform.toUtf8());
    }
    qtMessages = qInstallMessageHandler(platformStartMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    platformMessages.clear();
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    return velmora::runVelmora(velmora::loadFramePictures, velmora::programClickHandlers());
}
