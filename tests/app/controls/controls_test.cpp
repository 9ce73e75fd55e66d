// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' list controls and search box under the mouse and the keyboard
// focus: the sura list and the trees answer the left button only and never
// lose their choice to a modifier, collapsing a node moves a hidden selection
// onto it, and the search box selects its text only when the focus comes from
// another control.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "app/controls/currententry.h"
#include "app/controls/keyhelp.h"
#include "app/controls/outlineview.h"
#include "app/controls/outlineviewaccessible.h"
#include "app/controls/searchbox.h"
#include "app/controls/suralistbox.h"
#include "core/outline.h"
#include "core/paths.h"
#include "platform/programlook.h"
#include "readerdata.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// One mouse action on a control: a click (press and release at one place) or
// a drag to another entry.
struct MouseAction {
    QString at; // the entry or node; empty: the empty space below them
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString dragTo = {}; // where the button is let go, when not where pressed
};

// Turns a row's script into actions, in the order written. "L:rahmet;R:bozuk;L:" gives a left
// click on rahmet, a right click on bozuk and a left click on an empty place, since nothing
// follows its last colon.
QList<MouseAction> Actions(const QString& script)
{
    // "L:entry", "R:entry", "M:entry", "CtrlL:entry", "ShiftL:entry",
    // "Rdrag:from>to", separated by ';'
    QList<MouseAction> actions;
    for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
        const QString kind = step.section(':', 0, 0);
        const QString where = step.section(':', 1);
        // Only the place is set here, so the member defaults make a plain "L" step a left click
        // without modifiers, and no branch below has to handle it.
        MouseAction action{where.section('>', 0, 0)};
        // Without a '>' this section is empty, which Perform takes as a click; "MERYEM>NAS" gives
        // NAS.
        action.dragTo = where.section('>', 1);
        // "Rdrag" ends in g, so the suffix test alone would miss it and leave the drag on the left
        // button.
        if (kind.endsWith("R") || kind == "Rdrag")
            action.button = Qt::RightButton;
        if (kind.endsWith("M"))
            action.button = Qt::MiddleButton;
        // The prefix sets the modifier only; "CtrlL" and "ShiftL" keep the default left button.
        if (kind.startsWith("Ctrl"))
            action.modifiers = Qt::ControlModifier;
        if (kind.startsWith("Shift"))
            action.modifiers = Qt::ShiftModifier;
        actions.append(action);
    }
    return actions;
}

// Sends one action to the viewport, the widget through which an item view gets its mouse events.
// The place callback is asked when the action is played, so a position is right even after an
// earlier action has collapsed a node and moved the rows.
void Perform(QWidget* viewport, const MouseAction& action, const std::function<QPoint(const QString&)>& place)
{
    const QPoint from = place(action.at);
    QTest::mousePress(viewport, action.button, action.modifiers, from);
    QPoint to = from;
    if (!action.dragTo.isEmpty()) {
        to = place(action.dragTo);
        // A move holding the button, as the pointer makes it.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)), Qt::NoButton,
                         action.button, action.modifiers);
        QApplication::sendEvent(viewport, &move);
    }
    // For a click this is still the point of the press; after a drag it is the entry dragged to.
    QTest::mouseRelease(viewport, action.button, action.modifiers, to);
}

// Reads the selection and not the current item: the two can differ, as a modifier may deselect an
// entry that stays current.
QStringList SelectedTexts(const QListWidget& list)
{
    QStringList texts;
    for (const QListWidgetItem* item : list.selectedItems())
        texts << item->text();
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase once before the rest. A slot
// with a partner of the same name ending in _data runs once for each row that partner adds.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void suraListChoosesWithTheLeftButton_data();
    void suraListChoosesWithTheLeftButton();
    void suraListKeepsItsChoiceOnCtrlSpace();
    void treeAnswersTheLeftButtonOnly_data();
    void treeAnswersTheLeftButtonOnly();
    void collapsingSelectsTheCollapsedNode_data();
    void collapsingSelectsTheCollapsedNode();
    void searchBoxSelectsOnKeyboardFocus_data();
    void searchBoxSelectsOnKeyboardFocus();
    void searchBoxKeepsTextWhenItsWindowComesBack();
    void readerLandsOnTheCurrentEntry_data();
    void readerLandsOnTheCurrentEntry();
    void suraEntriesTellTheirPlace();
};

void ControlsTest::initTestCase()
{
    // The program's style: its expand buttons are where the trees are clicked.
    SetUpProgramLook(*qApp);
    // Has to come before a tree's interface is first asked for, because Qt keeps the interface it
    // made for an object and would not ask this factory again.
    QAccessible::installFactory([](const QString&, QObject* object) { return OutlineViewInterface(object); });
}

// Each row gives the script, the entries selected after it and how often Clicked was raised. In
// "L:KEHF;Rdrag:MERYEM>NAS" the left click accounts for the one read, so the drag must neither
// select nor raise the signal.
void ControlsTest::suraListChoosesWithTheLeftButton_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<int>("reads"); // Clicked raised, each reading the chosen sura
    QTest::newRow("left click chooses and reads") << "L:TAHA" << QStringList{"TAHA"} << 1;
    QTest::newRow("right click chooses nothing") << "R:TAHA" << QStringList{} << 0;
    QTest::newRow("middle click chooses nothing") << "M:TAHA" << QStringList{} << 0;
    QTest::newRow("right click keeps the choice") << "L:KEHF;R:TAHA" << QStringList{"KEHF"} << 1;
    QTest::newRow("middle click keeps the choice") << "L:KEHF;M:TAHA" << QStringList{"KEHF"} << 1;
    QTest::newRow("right drag moves nothing") << "L:KEHF;Rdrag:MERYEM>NAS" << QStringList{"KEHF"} << 1;
    // In Qt's own single selection a Ctrl click on the selected entry deselects it. Here the entry
    // must stay, and both clicks count as reads.
    QTest::newRow("Ctrl click on the chosen entry keeps it and reads it again")
        << "L:MERYEM;CtrlL:MERYEM" << QStringList{"MERYEM"} << 2;
    QTest::newRow("Ctrl click on another entry chooses it alone") << "L:KEHF;CtrlL:NAS" << QStringList{"NAS"} << 2;
    QTest::newRow("Shift click chooses that entry alone") << "L:KEHF;ShiftL:TAHA" << QStringList{"TAHA"} << 2;
}

void ControlsTest::suraListChoosesWithTheLeftButton()
{
    QFETCH(QString, actions);
    QFETCH(QStringList, chosen);
    QFETCH(int, reads);
    QWidget window;
    window.resize(260, 200);
    auto* list = new SuraListBox(&window);
    list->setGeometry(10, 10, 242, 150);
    list->FillDesignTime({"KEHF", "MERYEM", "TAHA", "NAS"});
    // Holds the chosen text as it was at each Clicked, so a signal raised before the selection has
    // changed would leave the old entry here.
    QStringList read;
    connect(list, &SuraListBox::Clicked, this, [&] { read << QString::fromStdString(list->SelectedText()); });
    window.show();
    // The window must be on screen and laid out before the entries' rectangles are used as click
    // positions.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto place = [list](const QString& text) {
        return list->visualItemRect(list->findItems(text, Qt::MatchExactly).value(0)).center();
    };
    for (const MouseAction& action : Actions(actions))
        Perform(list->viewport(), action, place);
    QCOMPARE(SelectedTexts(*list), chosen);
    QCOMPARE(read.size(), reads);
    // The last read must be the final choice: "L:KEHF;CtrlL:NAS" reads KEHF, then NAS, and chosen
    // holds NAS alone. Rows with no reads have no last element to ask for.
    if (reads > 0)
        QCOMPARE(read.last(), chosen.value(0));
}

// Ctrl+Space in a Qt item view toggles the current entry. The click first makes MERYEM both
// current and selected, so a toggle let through would leave the selection empty.
void ControlsTest::suraListKeepsItsChoiceOnCtrlSpace()
{
    SuraListBox list;
    list.FillDesignTime({"KEHF", "MERYEM", "TAHA", "NAS"});
    list.resize(242, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    Perform(list.viewport(), MouseAction{"MERYEM"}, [&](const QString& text) {
        return list.visualItemRect(list.findItems(text, Qt::MatchExactly)[0]).center();
    });
    // Keys go to the list itself, which holds the focus, while the mouse actions go to its
    // viewport.
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(SelectedTexts(list), QStringList{"MERYEM"});
}

namespace {

// The word outline of the test data: R (rahmet, bilinmez), Harfler (bozuk).
struct TreeStage {
    // Declared first, so the data folder is set up before the constructor loads the outline and
    // goes away after the other members.
    DataFolder data{WindowData()};
    Outline outline;
    QWidget window;
    // Owned by the window, which deletes it as its child.
    OutlineView* tree;
    QStringList lookups; // the node selected at each Clicked; "-" for none

    TreeStage()
    {
        LoadOutline(outline, std::string(kWordOutlineFile));
        window.resize(260, 300);
        tree = new OutlineView(&window);
        tree->setGeometry(10, 10, 242, 280);
        tree->Fill(outline);
        // A node under a closed parent has no visible rectangle, so Place could not aim at the
        // words without this.
        tree->expandAll();
        // The lookup is taken inside the signal, so lookups also shows whether the selection was
        // already settled when Clicked was raised.
        QObject::connect(tree, &OutlineView::Clicked, tree, [this] {
            const std::optional<ClickedNode> node = tree->SelectedNode();
            lookups << (node ? QString::fromStdString(node->text) : QStringLiteral("-"));
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // A node's text, its expand button ("+R"), or empty space ("").
    QPoint Place(const QString& where) const
    {
        // Ten pixels above the viewport's lower edge. The few rows of the test outline must end
        // above this point for it to count as empty space.
        if (where.isEmpty())
            return QPoint(100, tree->viewport()->height() - 10);
        const bool button = where.startsWith('+');
        const QRect rect = tree->visualItemRect(tree->FindNode(button ? where.mid(1) : where));
        // A node's rectangle starts to the right of its indentation, and the button sits in the
        // column just before it. With a left edge at 40 and an indentation of 20, the button is
        // clicked at x = 30. The text is clicked 6 pixels inside its left edge.
        return button ? QPoint(rect.left() - tree->indentation() / 2, rect.center().y())
                      : QPoint(rect.left() + 6, rect.center().y());
    }

    // Gives an empty string when nothing is selected, where lookups writes "-".
    QString Selected() const
    {
        const std::optional<ClickedNode> node = tree->SelectedNode();
        return node ? QString::fromStdString(node->text) : QString();
    }
};

} // namespace

// The selected column is the state after the whole script; lookups has one entry for each Clicked,
// so a right or middle click must add none.
void ControlsTest::treeAnswersTheLeftButtonOnly_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("lookups");
    QTest::newRow("left click looks up the node") << "L:rahmet"
                                                  << "rahmet" << QStringList{"rahmet"};
    QTest::newRow("right click selects nothing") << "R:bozuk"
                                                 << "" << QStringList{};
    QTest::newRow("right click keeps the selection") << "L:rahmet;R:bozuk"
                                                     << "rahmet" << QStringList{"rahmet"};
    QTest::newRow("middle click keeps the selection") << "L:rahmet;M:bozuk"
                                                      << "rahmet" << QStringList{"rahmet"};
    // The next left click on empty space looks up what the left button chose.
    QTest::newRow("after a right click, empty space looks up the left-clicked node")
        << "L:rahmet;R:bozuk;L:"
        << "rahmet" << QStringList{"rahmet", "rahmet"};
    QTest::newRow("right drag moves nothing") << "L:rahmet;Rdrag:bilinmez>bozuk"
                                              << "rahmet" << QStringList{"rahmet"};
    // bozuk lies under Harfler, so a collapse would hide it and show up as a changed selection as
    // well as a closed node.
    QTest::newRow("right click on an expand button collapses nothing") << "L:bozuk;R:+Harfler"
                                                                       << "bozuk" << QStringList{"bozuk"};
    QTest::newRow("Ctrl click on the selected node keeps it") << "L:rahmet;CtrlL:rahmet"
                                                              << "rahmet" << QStringList{"rahmet", "rahmet"};
}

// Plays the row's mouse actions on the tree and checks the selection and the
// lookups they leave.
static void PlayTreeRow(TreeStage& stage)
{
    // QFETCH reads the row of the running test, so this helper serves both tree tests as long as
    // their _data slots use these three column names.
    QFETCH(QString, actions);
    QFETCH(QString, selected);
    QFETCH(QStringList, lookups);
    for (const MouseAction& action : Actions(actions))
        Perform(stage.tree->viewport(), action, [&](const QString& where) { return stage.Place(where); });
    // A failing check returns from this helper only, not from the test that called it; a caller
    // with further checks has to ask whether the test has failed.
    QCOMPARE(stage.Selected(), selected);
    QCOMPARE(stage.lookups, lookups);
}

void ControlsTest::treeAnswersTheLeftButtonOnly()
{
    TreeStage stage;
    PlayTreeRow(stage);
    if (QTest::currentTestFailed())
        return;
    // Holds for each row, since no script of this test presses an expand button with the left
    // button.
    QVERIFY(stage.tree->FindNode("Harfler")->isExpanded());
}

// A left click on an expand button raises Clicked too. In "L:rahmet;L:+R" the second lookup is R,
// so the selection must have moved to the closing node before the signal. Closing Harfler does not
// hide rahmet, which is looked up again.
void ControlsTest::collapsingSelectsTheCollapsedNode_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("lookups");
    QTest::newRow("collapsing the selected node's parent") << "L:rahmet;L:+R"
                                                           << "R" << QStringList{"rahmet", "R"};
    QTest::newRow("collapsing another node keeps the selection") << "L:rahmet;L:+Harfler"
                                                                 << "rahmet" << QStringList{"rahmet", "rahmet"};
    // The "-" shows that Clicked was raised with no node selected: closing R must not select it
    // when no hidden selection needs a new place.
    QTest::newRow("collapsing with nothing selected selects nothing") << "L:+R"
                                                                      << "" << QStringList{"-"};
}

void ControlsTest::collapsingSelectsTheCollapsedNode()
{
    TreeStage stage;
    PlayTreeRow(stage);
}

// The reason is kept as an int and cast back to Qt::FocusReason where it is used.
void ControlsTest::searchBoxSelectsOnKeyboardFocus_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selectsAll");
    QTest::newRow("Tab from another control") << int(Qt::TabFocusReason) << true;
    QTest::newRow("Shift+Tab from another control") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("sent by a command, as a shortcut") << int(Qt::ShortcutFocusReason) << true;
    QTest::newRow("its window active again") << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("a menu or popup closed") << int(Qt::PopupFocusReason) << false;
    QTest::newRow("a click puts the caret in it") << int(Qt::MouseFocusReason) << false;
}

void ControlsTest::searchBoxSelectsOnKeyboardFocus()
{
    QFETCH(int, reason);
    QFETCH(bool, selectsAll);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit(&window);
    auto* box = new SearchBox(&window);
    layout->addWidget(other);
    layout->addWidget(box);
    box->setText("rahm");
    // The caret stands after "rahm", so letters typed without a selection go on from the word.
    box->setCursorPosition(4);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The box must first be without the focus; setting it on a control that already has it would
    // bring no focus event to test.
    other->setFocus();
    QVERIFY(other->hasFocus());

    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        // The real key: Tab from the control before, Shift+Tab from the one after.
        if (reason == Qt::BacktabFocusReason)
            QWidget::setTabOrder(box, other);
        // The box was created after the other field and so follows it in the tab order. For
        // Shift+Tab the order was turned round above, so that going back from the field reaches
        // the box.
        QTest::keyClick(other, Qt::Key_Tab, reason == Qt::BacktabFocusReason ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(box->hasFocus());
    } else {
        // These reasons have no key to press here, so the focus is given directly with the reason
        // the row names.
        box->setFocus(Qt::FocusReason(reason));
        QVERIFY(box->hasFocus());
    }
    QCOMPARE(box->selectedText(), selectsAll ? QStringLiteral("rahm") : QString());
    // What is typed next replaces the word or goes on from it.
    QTest::keyClicks(box, "et");
    // With "rahm" selected, typing "et" leaves "et"; with the caret at its end, it gives "rahmet".
    QCOMPARE(box->text(), selectsAll ? QStringLiteral("et") : QStringLiteral("rahmet"));
}

void ControlsTest::searchBoxKeepsTextWhenItsWindowComesBack()
{
    // Typing, a visit to another window (the dictionary), and back.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new SearchBox(&window);
    layout->addWidget(box);
    QWidget elsewhere;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The box is still empty, so selecting all on this Tab focus has nothing to select and "rah"
    // is simply typed.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "rah");
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Qt returns the focus to the control that had it when its window becomes active again, so no
    // setFocus is made here. Had the box selected its text on this return, "met" would replace
    // "rah".
    QVERIFY(box->hasFocus());
    QTest::keyClicks(box, "met");
    QCOMPARE(box->text(), QStringLiteral("rahmet"));
}

// A description gives the place among siblings, and in the tree also the level: bilinmez is the
// second of the two words under R, so "2 / 2, düzey 2"; Harfler is the second of two top headings,
// so "2 / 2, düzey 1".
void ControlsTest::readerLandsOnTheCurrentEntry_data()
{
    // What a reader hears when the focus comes to the control: its current
    // entry's text and description; an empty text: the control alone.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QList<int>>("keys"); // pressed with the focus in it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::newRow("sura list on its chosen entry") << "sura list"
                                                   << "TAHA" << QList<int>{} << "TAHA"
                                                   << "3 / 4";
    QTest::newRow("sura list with nothing chosen") << "sura list"
                                                   << "" << QList<int>{} << ""
                                                   << "";
    QTest::newRow("key table on its first row, not its header") << "key table"
                                                                << "" << QList<int>{} << "Tab, Shift+Tab"
                                                                << "";
    // The first row must already be current when the focus arrives; otherwise the first Down would
    // only reach that row and not the second.
    QTest::newRow("key table: the first Down goes to the second row")
        << "key table"
        << "" << QList<int>{Qt::Key_Down} << "Yukarı, Aşağı oku"
        << "";
    QTest::newRow("word tree on a word of an open heading") << "word tree"
                                                            << "bilinmez" << QList<int>{} << "bilinmez"
                                                            << "2 / 2, düzey 2";
    QTest::newRow("word tree on a heading") << "word tree"
                                            << "Harfler" << QList<int>{} << "Harfler"
                                            << "2 / 2, düzey 1";
    QTest::newRow("word tree with nothing current") << "word tree"
                                                    << "" << QList<int>{} << ""
                                                    << "";
}

void ControlsTest::readerLandsOnTheCurrentEntry()
{
    QFETCH(QString, control);
    QFETCH(QString, current);
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    QFETCH(QString, description);
    // Only the control the row names is built. The owners stand outside the branches so that it
    // lives until the test ends, while view and window merely point into it.
    std::unique_ptr<SuraListBox> list;
    std::unique_ptr<KeyHelpWindow> keyHelp;
    std::unique_ptr<TreeStage> stage;
    QAbstractItemView* view = nullptr;
    QWidget* window = nullptr;
    if (control == "sura list") {
        list = std::make_unique<SuraListBox>();
        list->FillDesignTime({"KEHF", "MERYEM", "TAHA", "NAS"});
        if (!current.isEmpty())
            list->setCurrentItem(list->findItems(current, Qt::MatchExactly).first());
        view = list.get();
        window = list.get();
    } else if (control == "key table") {
        keyHelp = std::make_unique<KeyHelpWindow>();
        // Found by its object name; a missing table gives null, which the check after the branches
        // catches.
        view = keyHelp->findChild<QAbstractItemView*>(QStringLiteral("keys"));
        window = keyHelp.get();
    } else {
        stage = std::make_unique<TreeStage>();
        if (!current.isEmpty())
            stage->tree->setCurrentItem(stage->tree->FindNode(current));
        view = stage->tree;
        window = &stage->window;
    }
    QVERIFY(view);
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The focus is given only once the window is active, as a widget in an inactive window does
    // not have it.
    view->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(view->hasFocus());
    for (int key : keys)
        QTest::keyClick(view, Qt::Key(key));
    QAccessibleInterface* entry = CurrentEntryInterface(view);
    // An empty expected text means no entry at all: the interface must be null, and there is no
    // name or description left to compare.
    if (text.isEmpty()) {
        QVERIFY(!entry);
        return;
    }
    QVERIFY(entry);
    QCOMPARE(entry->text(QAccessible::Name), text);
    QCOMPARE(entry->text(QAccessible::Description), description);
    QVERIFY(entry->state().focused);
}

void ControlsTest::suraEntriesTellTheirPlace()
{
    // The descriptions follow a new filling, and nothing of them is drawn.
    SuraListBox list;
    list.FillDesignTime({"KEHF", "MERYEM"});
    list.resize(242, 150);
    // Taken while the list holds the same two texts as the plain list below, before the refill
    // changes them.
    const QImage before = list.grab().toImage();
    list.FillDesignTime({"FÂTİHA", "BAKARA", "ÂL-İ İMRÂN"});
    // Rows count from zero, so this is the third entry. "3 / 3" also shows that the new filling
    // replaced the first two entries; added to them, it would have made five.
    list.setCurrentRow(2);
    QAccessibleInterface* entry = CurrentEntryInterface(&list);
    QVERIFY(entry);
    QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("ÂL-İ İMRÂN"));
    QCOMPARE(entry->text(QAccessible::Description), QStringLiteral("3 / 3"));
    // A list with the same texts, size and row height but no descriptions set on its entries. If
    // the two pictures are equal, the descriptions leave no mark in the drawn list.
    SuraListBox plain;
    plain.resize(242, 150);
    for (const char* text : {"KEHF", "MERYEM"}) {
        // Passing the list as parent both adds the item at its end and hands over its ownership.
        auto* item = new QListWidgetItem(QString::fromUtf8(text), &plain);
        item->setSizeHint(QSize(0, SuraListBox::kItemHeight));
    }
    QCOMPARE(before, plain.grab().toImage());
}

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
