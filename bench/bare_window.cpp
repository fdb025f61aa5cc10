// SPDX-License-Identifier: MIT
// The yardstick for velmora's start-up and memory: a bare Qt window of the
// same size, with one label in the same font at Label4's place, and nothing
// else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "window/font_substitutions.h"
#include "window/layout_table.h"
#include "window/qt_text.h"

namespace {

constexpr const velmora::ControlLayout& controlNamed(std::string_view name) {
    for (const velmora::ControlLayout& control : velmora::kControlLayout)
        if (control.name == name) return control;
    throw "no such control";
}

}  // namespace

int main(int argc, char* argv[]) {
    using velmora::twipsToPixels;
    QApplication app(argc, argv);
    velmora::installFontSubstitutions();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(twipsToPixels(velmora::kWindowSettings.clientWidth),
                        twipsToPixels(velmora::kWindowSettings.clientHeight));
    const QString gothic = velmora::toQString(velmora::kGothicFamily);
    QFont font(gothic, 9);
    font.setBold(true);
    window.setFont(font);
    QLabel label(gothic, &window);
    constexpr const velmora::ControlLayout& label4 = controlNamed("Label4");
    label.move(twipsToPixels(label4.left), twipsToPixels(label4.top));
    window.show();
    return app.exec();
}
