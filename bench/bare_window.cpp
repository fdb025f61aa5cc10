// SPDX-License-Identifier: MIT
// The yardstick for velmora's start-up and memory: a bare Qt window of the
// same size, with one label in the window's font at Label4's place, and
// nothing else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "window/layout/layout_table.h"
#include "window/layout/qt_text.h"
#include "window/look/font_substitutions.h"

namespace {

// The requested families drawn by the faces the window draws them with, so
// the label asks for the window's family and gets the window's face.
void substituteFaces() {
    for (const velmora::FontFace& face : velmora::kFontFaces) {
        QFont::insertSubstitution(velmora::toQString(face.requested),
                                  velmora::programFonts().font(face.requested, 9, false).family());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    using velmora::twipsToPixels;
    QApplication app(argc, argv);
    substituteFaces();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(twipsToPixels(velmora::kWindowSettings.clientWidth),
                        twipsToPixels(velmora::kWindowSettings.clientHeight));
    const velmora::ControlFont& windowFont = velmora::kWindowFont;
    const QString family = velmora::toQString(windowFont.family);
    QFont font(family, windowFont.points);
    font.setBold(windowFont.bold);
    window.setFont(font);
    QLabel label(family, &window);
    constexpr const velmora::ControlLayout& label4 = velmora::controlLayout("Label4");
    label.move(twipsToPixels(label4.left), twipsToPixels(label4.top));
    window.show();
    return app.exec();
}
