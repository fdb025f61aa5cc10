// SPDX-License-Identifier: MIT
// The window as a screen reader is told of it: a frame named velmora whose
// controls come in reading order, picture boxes as images of their size,
// the title as a heading, labels whose text can be read, and the speed
// chosen in List1.

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <vector>

#include "app/click_handlers.h"
#include "viewer/animation_run.h"
#include "viewer/speed_table.h"
#include "window/form/accessibility.h"
#include "window/form/form_scroller.h"
#include "window/form/main_window.h"
#include "window/layout/layout_table.h"
#include "window/layout/qt_text.h"
#include "window/layout/screen_reader_texts.h"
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

// An event the window told screen readers, with what it was about as it
// was then.
struct Heard {
    QAccessible::Event type;
    QString control;  // the object's name
    int child;
    QString name;  // of the object, or of its child
    QString says;  // a notification: what the labels within it say
    QAccessible::Role role;
    QAccessible::Role parentRole;
    bool selected;
    bool duringClick;  // told while a click's handler ran
};

// Set while a click's handler runs.
bool inClick = false;

// The program's handlers, each marking its time; the run does not pause.
velmora::ClickHandlers markedHandlers() {
    const auto marked = [](std::function<void(velmora::Form&)> handler) {
        return [handler](velmora::Form& form) {
            inClick = true;
            handler(form);
            inClick = false;
        };
    };
    return {marked(velmora::cmdGo_Click), marked([](velmora::Form& form) {
                velmora::command1_Click(form, [](std::int32_t) {});
            })};
}

// Everything told, heard in place of the platform's bridge.
QList<Heard>& heard() {
    static QList<Heard> events;
    return events;
}

// What the labels within a notification say.
QString labelsWithin(QAccessibleInterface* notification) {
    QStringList says;
    for (int i = 0; i < notification->childCount(); ++i) {
        if (notification->child(i)->role() == QAccessible::StaticText) {
            says << notification->child(i)->text(QAccessible::Name);
        }
    }
    return says.join(' ');
}

void hear(QAccessibleEvent* event) {
    QAccessibleInterface* about =
        event->type() == QAccessible::ObjectDestroyed ? nullptr : event->accessibleInterface();
    const bool notification = about != nullptr && about->role() == QAccessible::Notification;
    heard().append({event->type(),
                    event->object() != nullptr ? event->object()->objectName() : QString(),
                    event->child(), about != nullptr ? about->text(QAccessible::Name) : QString(),
                    notification ? labelsWithin(about) : QString(),
                    about != nullptr ? about->role() : QAccessible::NoRole,
                    about != nullptr && about->parent() != nullptr ? about->parent()->role()
                                                                   : QAccessible::NoRole,
                    about != nullptr && about->state().selected, inClick});
}

// The notifications shown, by what their labels said then.
QStringList noticesShown() {
    QStringList said;
    for (const Heard& event : heard()) {
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
            said << event.says;
        }
    }
    return said;
}

// The label within the notification told of its new name before the
// notification is shown, so that a screen reader which keeps names reads
// the new one.
bool renamedBeforeShown(const QString& text) {
    bool renamed = false;
    for (const Heard& event : heard()) {
        if (event.type == QAccessible::NameChanged &&
            event.parentRole == QAccessible::Notification && event.name == text) {
            renamed = true;
        }
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
            return renamed;
        }
    }
    return false;
}

bool noticeToldDuringAClick() {
    return std::ranges::any_of(heard(), [](const Heard& event) {
        return event.role == QAccessible::Notification && event.duringClick;
    });
}

QList<Heard> heardOf(QAccessible::Event type, const QString& control) {
    QList<Heard> events;
    std::ranges::copy_if(heard(), std::back_inserter(events), [&](const Heard& event) {
        return event.type == type && event.control == control;
    });
    return events;
}

QString accessibleNameInTable(std::string_view control) {
    for (const velmora::ControlSettings& settings : velmora::kControlSettings) {
        if (settings.name == control) return velmora::toQString(settings.accessibleName);
    }
    qFatal("no control %s in the layout table", control.data());
}

QStringList speedNames() {
    QStringList names;
    for (const velmora::SpeedEntry& speed : velmora::kSpeedTable) {
        names << velmora::toQString(speed.listText);
    }
    return names;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    // As the program has them from start-up.
    const velmora::AccessibleInterfaces accessible_{MainWindow::staticMetaObject};

private slots:
    // A screen reader listening, as the platform's bridge makes Qt tell it.
    void initTestCase() {
        QAccessible::installUpdateHandler(hear);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    void init() { heard().clear(); }
    void cleanupTestCase() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    void theWindowIsAFrameNamedVelmora() {
        MainWindow window(framePictures(), programClickHandlers());
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("velmora"));
    }

    // Top to bottom, then left to right: the title first, the option
    // buttons' group [in brackets] where its first button is, the frame
    // holders along the foot of the window last; after them the notification
    // that shows nowhere.
    void controlsComeInReadingOrder() {
        MainWindow window(framePictures(), programClickHandlers());
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
        QStringList order;
        for (int i = 0; i < frame->childCount(); ++i) {
            QAccessibleInterface* child = frame->child(i);
            QCOMPARE(frame->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), &window);
            if (child->role() == QAccessible::Notification) {
                order << "(notification)";
                continue;
            }
            if (child->role() != QAccessible::Grouping) {
                order << child->object()->objectName();
                continue;
            }
            QStringList members;
            for (int j = 0; j < child->childCount(); ++j) {
                QAccessibleInterface* member = child->child(j);
                QCOMPARE(child->indexOfChild(member), j);
                QCOMPARE(member->parent()->object(), child->object());
                members << member->object()->objectName();
            }
            order << "[" + members.join(' ') + "]";
        }
        // The layout's controls from top to bottom and, along a row, from
        // left to right; the option buttons one group, in the tab order, at
        // the corner of the room they take together; the notice last.
        std::vector<std::pair<QRect, QString>> places;
        std::vector<velmora::ControlLayout> options;
        QRect optionsPlace;
        for (const velmora::ControlLayout& control : velmora::kControlLayout) {
            const QRect place(
                velmora::twipsToPixels(control.left), velmora::twipsToPixels(control.top),
                velmora::twipsToPixels(control.width), velmora::twipsToPixels(control.height));
            if (control.kind == velmora::ControlKind::OptionButton) {
                options.push_back(control);
                optionsPlace |= place;
            } else {
                places.emplace_back(place, velmora::toQString(control.name));
            }
        }
        std::ranges::sort(options, {}, &velmora::ControlLayout::tabIndex);
        QStringList members;
        for (const velmora::ControlLayout& option : options) {
            members << velmora::toQString(option.name);
        }
        places.emplace_back(optionsPlace, "[" + members.join(' ') + "]");
        std::ranges::stable_sort(places, {}, [](const auto& place) {
            return std::pair(place.first.y(), place.first.x());
        });
        QStringList expected;
        for (const auto& place : places) {
            expected << place.second;
        }
        expected << "(notification)";
        QCOMPARE(order, expected);
    }

    // One group, named, in the order the arrow keys take its buttons (their
    // order in the tab order), around its buttons on screen; each button
    // says its place in it.
    void optionButtonsAreOneNamedGroup_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("count");
        std::vector<velmora::ControlLayout> options;
        std::ranges::copy_if(
            velmora::kControlLayout, std::back_inserter(options),
            [](const auto& control) { return control.kind == velmora::ControlKind::OptionButton; });
        std::ranges::sort(options, {}, &velmora::ControlLayout::tabIndex);
        for (std::size_t i = 0; i < options.size(); ++i) {
            const QString name = velmora::toQString(options[i].name);
            QTest::newRow(qPrintable(name)) << name << int(i) + 1 << int(options.size());
        }
    }
    void optionButtonsAreOneNamedGroup() {
        QFETCH(QString, name);
        QFETCH(int, place);
        QFETCH(int, count);
        MainWindow window(framePictures(), programClickHandlers());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface* option = accessibleOf(window, qPrintable(name));
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QCOMPARE(option->text(QAccessible::Description),
                 velmora::toQString(velmora::kPlaceInGroup).arg(count).arg(place));

        QAccessibleInterface* group = option->parent();
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), velmora::toQString(velmora::kViewGroupName));
        QCOMPARE(group->childCount(), count);
        QCOMPARE(group->indexOfChild(option), place - 1);
        QCOMPARE(group->child(place - 1)->object(), option->object());
        QVERIFY(group->rect().contains(option->rect()));
        QCOMPARE(group->parent()->object(), &window);
    }

    // As Qt's own option buttons: checkable, checked when chosen, and
    // chosen by their first action, as the end-to-end tests choose them.
    void optionButtonsAreChosenByTheirAction() {
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(velmora::testing::showActive(window));
        QAccessibleInterface* oblique = accessibleOf(window, "Option2");
        QVERIFY(oblique->state().checkable);
        QVERIFY(!oblique->state().checked);
        QAccessibleActionInterface* actions = oblique->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::toggleAction());
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(oblique->state().checked);
        QVERIFY(window.optionButton("Option2").Value());
        QVERIFY(!accessibleOf(window, "Option1")->state().checked);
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
        // The controls, the option buttons within their group; after
        // them and any bar, the notification that shows nowhere.
        const auto optionButtons =
            std::count_if(velmora::kControlLayout.begin(), velmora::kControlLayout.end(),
                          [](const velmora::ControlLayout& control) {
                              return control.kind == velmora::ControlKind::OptionButton;
                          });
        const int kControls = int(velmora::kControlLayout.size()) - int(optionButtons) + 1;
        QCOMPARE(frame->childCount(), kControls + 1);
        QVERIFY(!roles().contains(QAccessible::ScrollBar));

        window.resize(400, 300);
        window.scroller().verticalBar().setValue(150);
        QCOMPARE(frame->childCount(), kControls + 3);
        QCOMPARE(roles().mid(kControls),
                 (QList<QAccessible::Role>{QAccessible::ScrollBar, QAccessible::ScrollBar,
                                           QAccessible::Notification}));
        QCOMPARE(frame->child(0)->object()->objectName(), QStringLiteral("Label2"));
        QCOMPARE(frame->child(kControls - 1)->object()->objectName(), QStringLiteral("Picture9"));
        const QRect cmdGo = accessibleOf(window, "cmdGo")->rect();
        QCOMPARE(cmdGo, QRect(window.mapToGlobal(QPoint(304, 160 - 150)), QSize(217, 33)));

        window.resize(900, 800);
        QCOMPARE(frame->childCount(), kControls + 1);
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

    // Empty, List1 says so; filled, how many items it holds and which.
    void theListSaysWhatItHolds() {
        MainWindow window(framePictures(), programClickHandlers());
        QAccessibleInterface* list = accessibleOf(window, "List1");
        QCOMPARE(list->text(QAccessible::Description), velmora::toQString(velmora::kListEmpty));

        QTest::mouseClick(velmora::testing::controlOf(window, "cmdGo"), Qt::LeftButton);
        const QStringList speeds = speedNames();
        QCOMPARE(list->text(QAccessible::Description),
                 velmora::toQString(velmora::kListHolds)
                     .arg(speeds.size())
                     .arg(speeds.join(velmora::toQString(velmora::kItemSeparator))));
    }

    // Shift+Tab from Command1 back to List1: a screen reader is told of the
    // list, then last of the chosen speed's row. With none chosen the list
    // is told last, not the first row that focus alone made current (Qt
    // tells that row before the list).
    void comingBackToTheListTellsTheChosenRow_data() {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("chosen");
        QTest::newRow("中速 chosen") << true << 2;
        QTest::newRow("超高速 chosen") << true << 4;
        QTest::newRow("none chosen") << true << -1;
        QTest::newRow("empty") << false << -1;
    }
    void comingBackToTheListTellsTheChosenRow() {
        QFETCH(bool, filled);
        QFETCH(int, chosen);
        MainWindow window(framePictures(), programClickHandlers());
        QVERIFY(velmora::testing::showActive(window));
        auto* list = velmora::testing::controlOf<QListWidget>(window, "List1");
        if (filled) QTest::mouseClick(velmora::testing::controlOf(window, "cmdGo"), Qt::LeftButton);
        if (chosen >= 0) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(chosen)).center());
        }
        velmora::testing::controlOf(window, "Command1")->setFocus(Qt::TabFocusReason);
        heard().clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), list);
        QCoreApplication::processEvents();

        const QList<Heard> focus = heardOf(QAccessible::Focus, "List1");
        const auto ofTheList = std::ranges::find(focus, -1, &Heard::child);
        QVERIFY(ofTheList != focus.end());
        if (chosen < 0) {
            QCOMPARE(focus.last().child, -1);
            return;
        }
        QVERIFY(ofTheList < focus.end() - 1);
        QVERIFY(focus.last().child >= 0);
        QCOMPARE(focus.last().name, speedNames()[chosen]);
        QVERIFY(focus.last().selected);
    }

    // Enter in List1 fills it anew under the focus. Where a screen reader
    // was on a row, which goes with the old items, the list is told as the
    // focus again once the click is over, saying what it holds, with no row
    // chosen; where it was on the list itself, the notification tells it.
    // Either way what the list now holds is told once.
    void refillingTheFocusedListKeepsTheReadersPlace_data() {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("downs");          // arrow presses in the list
        QTest::addColumn<bool>("fromCommand1");  // focus back by Shift+Tab
        QTest::addColumn<bool>("retold");
        QTest::newRow("a speed chosen by the arrows") << true << 2 << false << true;
        QTest::newRow("the chosen speed told coming back") << true << 2 << true << true;
        QTest::newRow("none chosen, the list told") << true << 0 << false << false;
        QTest::newRow("empty") << false << 0 << false << false;
    }
    void refillingTheFocusedListKeepsTheReadersPlace() {
        QFETCH(bool, filled);
        QFETCH(int, downs);
        QFETCH(bool, fromCommand1);
        QFETCH(bool, retold);
        MainWindow window(framePictures(), markedHandlers());
        QVERIFY(velmora::testing::showActive(window));
        auto* list = velmora::testing::controlOf<QListWidget>(window, "List1");
        if (filled) QTest::mouseClick(velmora::testing::controlOf(window, "cmdGo"), Qt::LeftButton);
        list->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < downs; ++i) QTest::keyClick(list, Qt::Key_Down);
        if (fromCommand1) {
            velmora::testing::controlOf(window, "Command1")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        }
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), list);
        heard().clear();

        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(list->count(), int(velmora::kSpeedTable.size()));
        QVERIFY(list->selectedItems().isEmpty());
        const QList<Heard> focus = heardOf(QAccessible::Focus, "List1");
        const QStringList notices = noticesShown();
        if (retold) {
            QCOMPARE(focus.size(), 1);
            QCOMPARE(focus.last().child, -1);
            QCOMPARE(focus.last().role, QAccessible::List);
            QVERIFY(!focus.last().duringClick);
            QCOMPARE(notices, QStringList{});
        } else {
            QCOMPARE(focus.size(), 0);
            QCOMPARE(notices.size(), 1);
        }
    }

    // The note a run writes into Label3 is told as a notification once the
    // run is over and the window answers again (a screen reader drops what
    // it is told meanwhile), on every run. The notification shows nowhere on
    // screen.
    void aRunsNoteIsToldOnceTheRunIsOver_data() {
        QTest::addColumn<int>("speed");  // row chosen in List1, or none
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("runs");
        QTest::newRow("中速 on 斜め") << 2 << "Option2" << 1;
        QTest::newRow("超高速 on 正面, twice") << 4 << "Option1" << 2;
        QTest::newRow("超低速 with no view") << 0 << "" << 1;
    }
    void aRunsNoteIsToldOnceTheRunIsOver() {
        QFETCH(int, speed);
        QFETCH(QString, view);
        QFETCH(int, runs);
        MainWindow window(framePictures(), markedHandlers());
        QVERIFY(velmora::testing::showActive(window));
        QTest::mouseClick(velmora::testing::controlOf(window, "cmdGo"), Qt::LeftButton);
        auto* list = velmora::testing::controlOf<QListWidget>(window, "List1");
        if (speed >= 0) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(speed)).center());
        }
        if (!view.isEmpty()) {
            QTest::mouseClick(velmora::testing::controlOf(window, view), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
        QAccessibleInterface* notice = frame->child(frame->childCount() - 1);
        const QString before = labelsWithin(notice);
        heard().clear();

        for (int run = 0; run < runs; ++run) {
            QTest::mouseClick(velmora::testing::controlOf(window, "Command1"), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        const QString note = velmora::toQString(velmora::kSpeedTable[speed].description);
        QCOMPARE(noticesShown(), QStringList(runs, note));
        QVERIFY(!noticeToldDuringAClick());
        QVERIFY(renamedBeforeShown(note));

        // A nameless notification with the note in the label within it.
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->parent()->object(), &window);
        QVERIFY(notice->state().invisible);
        QVERIFY(notice->rect().isEmpty());
        QCOMPARE(notice->text(QAccessible::Name), QString());
        QCOMPARE(notice->childCount(), 1);
        QAccessibleInterface* text = notice->child(0);
        QCOMPARE(text->role(), QAccessible::StaticText);
        QCOMPARE(text->parent(), notice);
        QCOMPARE(notice->indexOfChild(text), 0);
        QCOMPARE(text->text(QAccessible::Name), note);
        QVERIFY(before != note);
    }

    // A run with no speed chosen (cmdGo has filled List1 anew) leaves the
    // last note in Label3 and tells nothing new.
    void aRunWithNoSpeedTellsNothing() {
        MainWindow window(framePictures(), markedHandlers());
        QVERIFY(velmora::testing::showActive(window));
        QWidget* cmdGo = velmora::testing::controlOf(window, "cmdGo");
        QWidget* command1 = velmora::testing::controlOf(window, "Command1");
        QTest::mouseClick(cmdGo, Qt::LeftButton);
        auto* list = velmora::testing::controlOf<QListWidget>(window, "List1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QTest::mouseClick(velmora::testing::controlOf(window, "Option3"), Qt::LeftButton);
        QTest::mouseClick(command1, Qt::LeftButton);
        QTest::mouseClick(cmdGo, Qt::LeftButton);
        QCoreApplication::processEvents();
        heard().clear();

        QTest::mouseClick(command1, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(noticesShown(), QStringList{});
        QCOMPARE(velmora::testing::controlOf<QLabel>(window, "Label3")->text(),
                 velmora::toQString(velmora::kSpeedTable[2].description));
    }

    // cmdGo filling List1 is told the same way: the list's name and what it
    // now holds. Nothing is told as the window opens.
    void fillingTheListIsTold() {
        MainWindow window(framePictures(), markedHandlers());
        QVERIFY(velmora::testing::showActive(window));
        QCoreApplication::processEvents();
        QCOMPARE(noticesShown(), QStringList{});

        QTest::mouseClick(velmora::testing::controlOf(window, "cmdGo"), Qt::LeftButton);
        QCoreApplication::processEvents();
        const QStringList speeds = speedNames();
        const QString holds = velmora::toQString(velmora::kListHolds)
                                  .arg(speeds.size())
                                  .arg(speeds.join(velmora::toQString(velmora::kItemSeparator)));
        QCOMPARE(noticesShown(), QStringList{velmora::toQString(velmora::kListNotice)
                                                 .arg(accessibleNameInTable("List1"), holds)});
        QVERIFY(!noticeToldDuringAClick());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
