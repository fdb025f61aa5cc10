// SPDX-License-Identifier: MIT
#include "window/form/runtime_error_report.h"

#include <QMessageBox>

#include "text/locale_charset.h"
#include "text/translatable.h"
#include "text/translation.h"
#include "viewer/controls.h"
#include "window/layout/qt_text.h"

namespace velmora {

RuntimeErrorReport describeFailure(const std::exception_ptr& error, std::string_view control,
                                   std::string_view operation) {
    try {
        // std::rethrow_exception is what recovers the stored failure's type for the catches below;
        // `error` must not be null, as rethrowing an empty exception_ptr is undefined.
        std::rethrow_exception(error);
    } catch (const ControlError& failure) {
        // Caught first, so a ControlError's own control and operation are reported in place of the
        // caller's.
        return {failure.control(), failure.operation(), failure.cause()};
    } catch (const std::exception& failure) {
        return {std::string(control), std::string(operation), failure.what()};
    } catch (...) {
        // A thrown value of any other type carries no text of its own, so the cause is this fixed
        // sentence.
        return {std::string(control), std::string(operation),
                "an exception that says nothing of itself"};
    }
}

void reportRuntimeError(const RuntimeErrorReport& report, QWidget* parent) {
    const QString control = toQString(report.control);
    const QString operation = toQString(report.operation);
    const QString cause = toQString(report.cause);
    // Written before exec blocks, so the line is already on standard error while the dialog is
    // still open.
    writeErrorLine(translated(TRANSLATABLE("velmora", "velmora: 実行時エラー: %1.%2: %3"))
                       .arg(control, operation, cause));

    QMessageBox dialog(QMessageBox::Critical, QStringLiteral("velmora"),
                       translated(TRANSLATABLE("velmora", "実行時エラー")), QMessageBox::Ok,
                       parent);
    dialog.setInformativeText(
        translated(TRANSLATABLE("velmora", "コントロール：%1\n操作：%2\n原因：%3"))
            .arg(control, operation, cause));
    // Application modality blocks input to every window of the program, which holds even when
    // `parent` is null.
    dialog.setWindowModality(Qt::ApplicationModal);
    // Runs a nested event loop and returns only once the user closes the dialog.
    dialog.exec();
}

}  // namespace velmora
