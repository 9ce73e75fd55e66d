// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary window: hidden at start-up, shown by the main window's Sözlük
// button, reloading its letter tree on each showing while the entries pane and
// its place stay; its close button, its own drag and its tooltips.

#include <QAccessible>
#include <QHelpEvent>
#include <QMessageBox>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

#include "app/controls/outlineview.h"
#include "app/resultpane/resultview.h"
#include "app/startup/applicationsetup.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "core/lookups.h"
#include "fixture.h"
#include "platform/textcodec.h"
#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// The expected lines come from running the same lookup straight into a recording pane, without a
// window, so the comparisons check that the window shows what the lookup writes, not that the
// lookup itself is right. Black goes in as the pane's default colour.
QList<ShownLine> LetterOracle(const char* letter)
{
    RecordingPane pane;
    ListLetterEntries(Cp(letter), pane);
    return Expected(pane.lines, QColor(0, 0, 0));
}

// Both windows, the main one shown, with their controls.
struct Windows {
    // The forms stand before the control structs because members are built in declaration order:
    // main and dictionary search form1 and form2 as they are initialised and keep plain pointers
    // into them.
    TForm1 form1;
    TForm2 form2;
    const MainControls main{form1};
    const DictionaryControls dictionary{form2};
    Windows()
    {
        // The main window gets its pointer to form2 before it is shown, and form2 is not shown
        // here: the tests open it with the Sözlük button.
        form1.SetDictionaryWindow(&form2);
        form1.show();
    }
};

} // namespace

class DictionaryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    void layout_data();
    void layout();
    void showCloseAndReopen();
    void showingWhileOpenOnlyRaises();
    void missingLetterOutline();
    void longNodeTextShowsAsTooltip();
    void dragsIndependently();
    void reopenedTreeStandsOnTheLetterShown_data();
    void reopenedTreeStandsOnTheLetterShown();
};

void DictionaryWindowTest::layout_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    // Positions count from each control's parent; the container starts at 0,0 and fills the
    // window. Tree and pane both end at 48 + 388 = 436, which leaves 54 pixels of bare background
    // below them, where dragsIndependently takes hold.
    QTest::newRow("container") << "background" << QRect(0, 0, 400, 490);
    QTest::newRow("close") << "close" << QRect(376, 6, 14, 14);
    QTest::newRow("letter tree") << "letterTree" << QRect(24, 48, 41, 388);
    QTest::newRow("entries pane") << "entriesPane" << QRect(72, 48, 297, 388);
}

void DictionaryWindowTest::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    // Declared before the form, so that the data folder is destroyed after it. The other tests
    // keep the same order.
    DataFolder data{WindowData()};
    TForm2 form;
    const DictionaryControls c(form);
    auto* widget = form.findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable("no control " + control));
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(form.size(), QSize(400, 490));
    QCOMPARE(form.windowTitle(), QString::fromUtf8("Sözlük"));
    QCOMPARE(c.close->ButonTarzi(), btButon);
    QCOMPARE(c.close->CaptionCizgisi(), 7);
    QVERIFY(!form.isVisible());
    // Building the form does not load the tree; the nodes come only with a showing.
    QCOMPARE(c.letterTree->topLevelItemCount(), 0);
}

void DictionaryWindowTest::showCloseAndReopen()
{
    DataFolder data{WindowData()};
    Windows w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
    Click(w.main.sozluk);
    QVERIFY(w.form2.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&w.form2));
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The first showing centres the window on the whole virtual desktop, not on one screen: at
    // 1920 x 1080 from 0,0 that is (1520 / 2, 590 / 2) = (760, 295).
    QCOMPARE(w.form2.pos(), desktop.topLeft() + QPoint((desktop.width() - 400) / 2, (desktop.height() - 490) / 2));
    QCOMPARE(w.dictionary.letterTree->topLevelItemCount(), 3);
    const unsigned generation = w.form2.Commands().LetterOutline().Generation();

    ClickNode(w.dictionary.letterTree, "A");
    const QList<ShownLine> entries = ShownLines(*w.dictionary.entriesPane);
    QCOMPARE(entries, LetterOracle("A"));
    // The fixed count keeps the comparison above from passing with two empty lists.
    QCOMPARE(entries.size(), 4); // two entries, each followed by a blank line

    // Away from the centre, so that the position check after reopening can tell a kept place from
    // a new centring.
    w.form2.move(50, 60);
    Click(w.dictionary.close);
    QVERIFY(!w.form2.isVisible());
    QVERIFY(w.form1.isVisible());

    Click(w.main.sozluk);
    QVERIFY(w.form2.isVisible());
    // Exactly one more load for this showing. The reload drops the selection, while the pane's
    // lines and the window's position stay.
    QCOMPARE(w.form2.Commands().LetterOutline().Generation(), generation + 1);
    QVERIFY(w.dictionary.letterTree->selectedItems().isEmpty());
    QCOMPARE(ShownLines(*w.dictionary.entriesPane), entries);
    QCOMPARE(w.form2.pos(), QPoint(50, 60));

    ClickNode(w.dictionary.letterTree, QString::fromUtf8("Ç"));
    QCOMPARE(ShownLines(*w.dictionary.entriesPane), LetterOracle("Ç"));
}

void DictionaryWindowTest::showingWhileOpenOnlyRaises()
{
    DataFolder data{WindowData()};
    Windows w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
    Click(w.main.sozluk);
    QVERIFY(QTest::qWaitForWindowExposed(&w.form2));
    // A selected node shows up a reload, which would drop it; the generation count below shows the
    // same from the outline's side.
    ClickNode(w.dictionary.letterTree, "B");
    const unsigned generation = w.form2.Commands().LetterOutline().Generation();
    Click(w.main.sozluk);
    QCOMPARE(w.form2.Commands().LetterOutline().Generation(), generation);
    QVERIFY(w.dictionary.letterTree->FindNode("B")->isSelected());
}

void DictionaryWindowTest::missingLetterOutline()
{
    DataFolder data{WindowData()};
    data.Remove("indexler/Tre3");
    Windows w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
    QList<ClosedBox> boxes;
    {
        // The closer has to be there before the click, because the box comes up while the click is
        // handled. Its list is copied to the outer variable before it goes out of scope.
        BoxCloser closer;
        Click(w.main.sozluk);
        boxes = closer.Boxes();
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("Cannot open file cgi-bin/indexler/Tre3."));
    QCOMPARE(boxes.first().icon, int(QMessageBox::Critical));
    // A failed load does not keep the window from opening; it stands there with an empty tree.
    QVERIFY(w.form2.isVisible());
    QCOMPARE(w.dictionary.letterTree->topLevelItemCount(), 0);
}

void DictionaryWindowTest::longNodeTextShowsAsTooltip()
{
    DataFolder data{WindowData()};
    // The folder is changed before the showing that reads it. "A" fits in the tree's 41 pixels,
    // the longer heading does not.
    data.Write("indexler/Tre3", Cp("A\r\nUzun bir başlık\r\n"));
    Windows w;
    Click(w.main.sozluk);
    QVERIFY(QTest::qWaitForWindowExposed(&w.form2));
    OutlineView* tree = w.dictionary.letterTree;

    // The help event goes straight to the viewport, so the test need not wait for the pointer to
    // rest. It carries the node's centre twice: in the viewport's coordinates, which
    // visualItemRect uses, and in the screen's.
    const auto hover = [tree](const QString& text) {
        const QPoint at = tree->visualItemRect(tree->FindNode(text)).center();
        QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &help);
    };
    hover(QString::fromUtf8("Uzun bir başlık"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString::fromUtf8("Uzun bir başlık"));
    // The short node comes second, so that there is a tip to take away; Qt may hide it a moment
    // later, hence the polling.
    hover("A");
    QTRY_VERIFY(!QToolTip::isVisible());
}

void DictionaryWindowTest::dragsIndependently()
{
    DataFolder data{WindowData()};
    Windows w;
    Click(w.main.sozluk);
    QVERIFY(QTest::qWaitForWindowExposed(&w.form2));
    w.form1.move(10, 10);
    w.form2.move(600, 200);
    QWindow* window = w.form2.windowHandle();
    const QPoint grab(200, 470); // the bare background under the panes
    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    QTest::mouseMove(window, grab + QPoint(-30, -40));
    // By now the window has followed the pointer by (-30, -40), so the pointer is at the grab
    // point again in window coordinates: the move went to 600 + 170 = 770 on the screen, and 770 -
    // 570 = 200. The same holds downwards: 630 - 160 = 470.
    QTest::mouseRelease(window, Qt::LeftButton, {}, grab + QPoint(-30, -40) - QPoint(-30, -40));
    QCOMPARE(w.form2.pos(), QPoint(570, 160));
    QCOMPARE(w.form1.pos(), QPoint(10, 10));
    QVERIFY(!w.form2.Drag().Dragging());

    // A press on the letter tree is the tree's.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(40, 300));
    // The pointer leaves the tree for the entries pane while the button is down, and the window
    // must still stay. As it does not move, the release needs no correction.
    QTest::mouseMove(window, QPoint(80, 340));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(80, 340));
    QCOMPARE(w.form2.pos(), QPoint(570, 160));
}

void DictionaryWindowTest::reopenedTreeStandsOnTheLetterShown_data()
{
    // How the letter came to the pane before the window closed, and the
    // node the reopened tree stands on (empty: none).
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("shown"); // by ShowLetter, as the main window asks
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("description");
    QTest::newRow("the letter clicked last") << "A"
                                             << ""
                                             << "A"
                                             << "1 / 3, düzey 1";
    QTest::newRow("a letter shown by the main window, in another case")
        << "" << QString::fromUtf8("ç") << QString::fromUtf8("Ç") << "3 / 3, düzey 1";
    // Both columns are filled here: the click runs first and ShowLetter after it, so the later
    // letter must win.
    QTest::newRow("the last of two letters")
        << "A" << QString::fromUtf8("Ç") << QString::fromUtf8("Ç") << "3 / 3, düzey 1";
    QTest::newRow("no letter listed yet") << ""
                                          << ""
                                          << ""
                                          << "";
}

void DictionaryWindowTest::reopenedTreeStandsOnTheLetterShown()
{
    QFETCH(QString, clicked);
    QFETCH(QString, shown);
    QFETCH(QString, current);
    QFETCH(QString, description);
    DataFolder data{WindowData()};
    Windows w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
    Click(w.main.sozluk);
    QVERIFY(QTest::qWaitForWindowExposed(&w.form2));
    if (!clicked.isEmpty())
        ClickNode(w.dictionary.letterTree, clicked);
    if (!shown.isEmpty())
        QVERIFY(w.form2.ShowLetter(shown));
    const QList<ShownLine> entries = ShownLines(*w.dictionary.entriesPane);
    auto* announcer = w.form2.findChild<QWidget*>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    // The announcement must have been seen before the window closes; otherwise the check after
    // reopening would pass just because it had never come up.
    if (!current.isEmpty())
        QTRY_VERIFY(announcer->isVisible());
    Click(w.dictionary.close);
    QVERIFY(!w.form2.isVisible());

    Click(w.main.sozluk);
    QVERIFY(QTest::qWaitForWindowExposed(&w.form2));
    // The last letter's announcement does not come again with the window.
    QVERIFY(!announcer->isVisible());
    OutlineView* tree = w.dictionary.letterTree;
    // As before: the pane as it was, nothing selected in the reloaded tree.
    QCOMPARE(ShownLines(*w.dictionary.entriesPane), entries);
    // Current and selected are separate: the tree may have a current node for the keyboard to
    // start from, yet none is selected.
    QVERIFY(tree->selectedItems().isEmpty());
    // A widget gets the keyboard focus only in the active window, so the window is activated
    // before the tree is asked to take it.
    QApplication::setActiveWindow(&w.form2);
    QVERIFY(QTest::qWaitForWindowActive(&w.form2));
    tree->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tree->hasFocus());
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(tree)->focusChild();
    if (current.isEmpty()) {
        QVERIFY(!focused);
        return;
    }
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), current);
    QCOMPARE(focused->text(QAccessible::Description), description);
    // The arrow keys go on from there, and Return lists what they reach.
    const int row = tree->indexOfTopLevelItem(tree->FindNode(current));
    // From the last node the step goes up, as there is nothing below it. With the three letters
    // here, A (row 0) goes down and Ç (row 2) goes up, and both reach row 1.
    const bool last = row == tree->topLevelItemCount() - 1;
    QTest::keyClick(tree, last ? Qt::Key_Up : Qt::Key_Down);
    const int next = last ? row - 1 : row + 1;
    QCOMPARE(tree->currentItem(), tree->topLevelItem(next));
    QTest::keyClick(tree, Qt::Key_Return);
    const QByteArray letter = tree->topLevelItem(next)->text(0).toUtf8();
    QCOMPARE(ShownLines(*w.dictionary.entriesPane), LetterOracle(letter.constData()));
}

QTEST_MAIN(DictionaryWindowTest)
#include "dictionarywindow_test.moc"
