// SPDX-License-Identifier: MIT
// The second yardstick for velmora's start-up and memory: plain Qt showing
// what velmora shows when it opens, with none of velmora's own machinery.
// The same window size, every caption in its control's place and font, in
// the same widget kinds (word-wrapped labels, push buttons, radio buttons,
// a list) and the three display boxes as plain white boxes. Geometry,
// captions and fonts are read from the window's tables.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "window/layout/layout_table.h"
#include "window/look/font_substitutions.h"

namespace {

using namespace velmora;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Asked for by the face each family is drawn in, as any program would.
QFont fontOf(const ControlFont& wanted) {
    QString family = text(wanted.family);
    for (const FontFace& face : kFontFaces) {
        if (face.requested == wanted.family) family = text(face.face);
    }
    QFont font(family, wanted.points);
    font.setBold(wanted.bold);
    return font;
}

QWidget* widgetFor(const ControlLayout& layout, const ControlSettings& settings, QWidget* window) {
    switch (layout.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(text(settings.caption), window);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::CommandButton:
            return new QPushButton(text(settings.caption), window);
        case ControlKind::OptionButton:
            return new QRadioButton(text(settings.caption), window);
        case ControlKind::ListBox:
            return new QListWidget(window);
        case ControlKind::PictureBox:
            if (twipsToPixels(layout.width) <= 1) return nullptr;  // the frame holders show nothing
            auto* box = new QWidget(window);
            QPalette white = box->palette();
            white.setColor(QPalette::Window, Qt::white);
            box->setPalette(white);
            box->setAutoFillBackground(true);
            return box;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("same texts"));
    window.setFixedSize(twipsToPixels(kWindowSettings.clientWidth),
                        twipsToPixels(kWindowSettings.clientHeight));
    window.setFont(fontOf(*kWindowSettings.font));
    for (std::size_t i = 0; i < kControlLayout.size(); ++i) {
        const ControlLayout& layout = kControlLayout[i];
        const ControlSettings& settings = kControlSettings[i];
        QWidget* widget = widgetFor(layout, settings, &window);
        if (widget == nullptr) continue;
        widget->setGeometry(twipsToPixels(layout.left), twipsToPixels(layout.top),
                            twipsToPixels(layout.width), twipsToPixels(layout.height));
        if (settings.font != nullptr) widget->setFont(fontOf(*settings.font));
    }
    window.show();
    return app.exec();
}
