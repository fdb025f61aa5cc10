// SPDX-License-Identifier: MIT
// The window as a screen reader is told of it: a frame named velmora whose
// controls come in reading order, picture boxes as images of their size,
// the title as a heading, labels whose text can be read, and the speed
// chosen in List1.

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "app/click_handlers.h"
#include "window/form/accessibility.h"
#include "window/form/form_scroller.h"
#include "window/form/main_window.h"
#include "window/layout/layout_table.h"
#include "window_test_support.h"

using velmora::MainWindow;
using velmora::programClickHandlers;
using velmora::testing::framePictures;

namespace {

QAccessibleInterface* accessibleOf(const MainWindow& window, const char* name) {
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no control %s", name);
    return QAccessible::queryAccessibleInterface(widget);
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    // As the program has them from start-up.
    const velmora::AccessibleInterfaces accessible_{MainWindow::staticMetaObject};

private slots:
    void theWindowIsAFrameNamedVelmora() {
        MainWindow window(framePictures(), programClickHandlers());
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("velmora"));
    }

    // Top to bottom, then left to right: the title first, the frame holders
    // along the foot of the window last.
    void controlsComeInReadingOrder() {
        MainWindow window(framePictures(), programClickHandlers());
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
        QStringList order;
        for (int i = 0; i < frame->childCount(); ++i) {
            QAccessibleInterface* child = frame->child(i);
            order << child->object()->objectName();
            QCOMPARE(frame->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), &window);
        }
        const QStringList expected{"Label2",    "Label4",    "Label1",    "cmdGo",    "Picture4",
                                   "Picture5",  "Picture6",  "Option1",   "Option2",  "Option3",
                                   "Command1",  "List1",     "Label6",    "Label3",   "Label5",
                                   "Picture12", "Picture10", "Picture11", "Picture1", "Picture2",
                                   "Picture3",  "Picture7",  "Picture8",  "Picture9"};
        QCOMPARE(order, expected);
    }

    // While the window is smaller than the form, its scroll bars follow the
    // controls, which keep their order, and the controls' extents are where
    // the view shows them on screen; once it is large again, the bars leave.
    void scrollBarsAreListedOnlyWhileShown() {
        MainWindow window(framePictures(), programClickHandlers());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
        const auto roles = [frame] {
            QList<QAccessible::Role> roles;
            for (int i = 0; i < frame->childCount(); ++i) roles << frame->child(i)->role();
            return roles;
        };
        QCOMPARE(frame->childCount(), 24);
        QVERIFY(!roles().contains(QAccessible::ScrollBar));

        window.resize(400, 300);
        window.scroller().verticalBar().setValue(150);
        QCOMPARE(frame->childCount(), 26);
        QCOMPARE(roles().mid(24),
                 (QList<QAccessible::Role>{QAccessible::ScrollBar, QAccessible::ScrollBar}));
        QCOMPARE(frame->child(0)->object()->objectName(), QStringLiteral("Label2"));
        QCOMPARE(frame->child(23)->object()->objectName(), QStringLiteral("Picture9"));
        const QRect cmdGo = accessibleOf(window, "cmdGo")->rect();
        QCOMPARE(cmdGo, QRect(window.mapToGlobal(QPoint(304, 160 - 150)), QSize(217, 33)));

        window.resize(900, 800);
        QCOMPARE(frame->childCount(), 24);
        QCOMPARE(accessibleOf(window, "cmdGo")->rect().topLeft(),
                 window.mapToGlobal(QPoint(304, 160)));
    }

    void pictureBoxesAreImagesOfTheirSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Picture5, a display box")
            << "Picture5" << QStringLiteral("斜め 表示") << QSize(217, 209);
        QTest::newRow("Picture9, a frame holder")
            << "Picture9" << QStringLiteral("斜め コマ3") << QSize(1, 1);
        QTest::newRow("Picture12, a tall holder")
            << "Picture12" << QStringLiteral("真横 コマ3") << QSize(1, 9);
    }
    void pictureBoxesAreImagesOfTheirSize() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QSize, size);
        MainWindow window(framePictures(), programClickHandlers());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface* box = accessibleOf(window, qPrintable(name));
        QCOMPARE(box->role(), QAccessible::Graphic);
        QVERIFY(box->state().focusable);
        QCOMPARE(box->text(QAccessible::Name), description);
        QAccessibleImageInterface* image = box->imageInterface();
        QVERIFY(image != nullptr);
        QCOMPARE(image->imageDescription(), description);
        QCOMPARE(image->imageSize(), size);
        QCOMPARE(box->rect().size(), size);
        QCOMPARE(image->imagePosition(), box->rect().topLeft());
    }

    // The title, the label drawn in the title's font, is the window's
    // heading; every other label is the static text it shows.
    void labelsAreStaticTextAndTheTitleAHeading_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        for (std::size_t i = 0; i < velmora::kControlLayout.size(); ++i) {
            const velmora::ControlLayout& layout = velmora::kControlLayout[i];
            if (layout.kind != velmora::ControlKind::Label) continue;
            const bool title = velmora::kControlSettings[i].font == &velmora::kTitleFont;
            const QString name = QString::fromLatin1(layout.name.data(), layout.name.size());
            QTest::newRow(qPrintable(name))
                << name << int(title ? QAccessible::Heading : QAccessible::StaticText);
        }
    }
    void labelsAreStaticTextAndTheTitleAHeading() {
        QFETCH(QString, name);
        QFETCH(int, role);
        MainWindow window(framePictures(), programClickHandlers());
        QCOMPARE(int(accessibleOf(window, qPrintable(name))->role()), role);
    }

    void labelsOfferTheirText() {
        MainWindow window(framePictures(), programClickHandlers());
        QAccessibleTextInterface* title = accessibleOf(window, "Label2")->textInterface();
        QVERIFY(title != nullptr);
        QCOMPARE(title->characterCount(), 12);
        QCOMPARE(title->text(0, -1), QStringLiteral("プロペラのアニメーション"));
        QCOMPARE(title->text(5, 12), QStringLiteral("アニメーション"));
        QCOMPARE(title->text(10, 99), QStringLiteral("ョン"));

        QAccessibleInterface* note = accessibleOf(window, "Label3");
        QCOMPARE(note->role(), QAccessible::StaticText);
        QCOMPARE(note->textInterface()->characterCount(), 0);
        window.label("Label3").setCaption("騒音小，振動比較的小");
        QCOMPARE(note->textInterface()->text(0, -1), QStringLiteral("騒音小，振動比較的小"));
        QCOMPARE(note->text(QAccessible::Name), QStringLiteral("騒音小，振動比較的小"));
    }

    // Qt 6.4 offers a list's selection to screen readers as the table's
    // selected rows and the item's selected state.
    void theChosenSpeedIsSelectedForScreenReaders() {
        MainWindow window(framePictures(), programClickHandlers());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Return);
        auto* list = window.findChild<QListWidget*>("List1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());

        QAccessibleInterface* speeds = QAccessible::queryAccessibleInterface(list);
        QAccessibleTableInterface* table = speeds->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->selectedRows(), QList<int>{2});
        QAccessibleInterface* medium = table->cellAt(2, 0);
        QCOMPARE(medium->text(QAccessible::Name), QStringLiteral("中速"));
        QVERIFY(medium->state().selected);
        QVERIFY(!table->cellAt(1, 0)->state().selected);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
