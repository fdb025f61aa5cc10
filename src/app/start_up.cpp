// SPDX-License-Identifier: MIT
#include "app/start_up.h"

#include <QApplication>
#include <memory>

#include "text/locale_charset.h"
#include "text/translation.h"
#include "window/form/accessibility.h"
#include "window/form/runtime_error_report.h"
#include "window/form/screen_sizing.h"
#include "window/layout/qt_text.h"
#include "window/look/font_substitutions.h"

namespace velmora {

int runVelmora(const std::function<FramePictures()>& loadPictures, ClickHandlers handlers) {
    // Before the faces are checked: they must draw the texts as shown.
    chooseUserLanguage();
    // A line comes back only when some text has no face; the window is then never built, and the
    // line goes to standard error in the user's charset.
    if (const std::optional<std::string> line = programFonts().textsWithoutAFace()) {
        writeErrorLine(toQString(*line));
        return kNoFaceExitStatus;
    }
    // Declared before the window, so it is destroyed after it, and it lives until exec returns.
    const AccessibleInterfaces accessible(MainWindow::staticMetaObject);
    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>(loadPictures(), std::move(handlers));
    } catch (...) {
        reportRuntimeError(describeFailure(std::current_exception(), "velmora", "Load"), nullptr);
        return kRuntimeErrorExitStatus;
    }
    new ScreenSizing(*window, window->scroller());
    window->show();
    return QApplication::exec();
}

}  // namespace velmora
