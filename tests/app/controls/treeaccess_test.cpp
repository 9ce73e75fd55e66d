// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The outline trees as a screen reader sees them: the nodes shown and nothing
// else as the tree's children (not the header the tree hides), an open
// heading's words right below it but never its own children, as a reader
// reads a cell's children in place of the cell; each node's place and depth
// in its description; whether a node can open and is open; the node that has
// the focus; Return and Space on a heading; and nodes that go away with a new
// outline. (That a reader hears the current node when the focus comes back
// goes through the desktop's bridge: the screen reader test checks it.)

#include <QAccessible>
#include <QtTest>

#include "app/controls/outlineview.h"
#include "app/controls/outlineviewaccessible.h"
#include "core/outline.h"
#include "datatextliteral.h"
#include "platform/programlook.h"
#include "platform/textcodec.h"
#include "scratchfolder.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Three levels: Bitkiler (Ağaçlar (Çınar, Meşe), Otlar), Hayvanlar.
struct TreeStage {
    ScratchFolder folder;
    Outline outline;
    QWidget window;
    OutlineView* tree;

    explicit TreeStage(const char* outlineText = "Bitkiler\r\n\tAğaçlar\r\n\t\tÇınar\r\n\t\tMeşe\r\n\tOtlar\r\n"
                                                 "Hayvanlar\r\n")
    {
        folder.Write("Tre1", Cp(outlineText));
        LoadOutline(outline, (folder.Path() / "Tre1").string());
        window.resize(260, 300);
        tree = new OutlineView(&window);
        tree->setGeometry(10, 10, 242, 280);
        tree->Fill(outline);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QAccessibleInterface* Tree() const { return QAccessible::queryAccessibleInterface(tree); }

    // The node's interface, reached from the tree through the children a
    // reader walks.
    QAccessibleInterface* Node(const QString& text) const
    {
        QList<QAccessibleInterface*> open{Tree()};
        while (!open.isEmpty()) {
            QAccessibleInterface* at = open.takeFirst();
            for (int i = 0; i < at->childCount(); ++i) {
                QAccessibleInterface* child = at->child(i);
                if (!child)
                    continue;
                if (child->text(QAccessible::Name) == text)
                    return child;
                open << child;
            }
        }
        return nullptr;
    }

    void Open(const QStringList& texts) const
    {
        for (const QString& text : texts)
            tree->FindNode(text)->setExpanded(true);
    }
};

QStringList ChildNames(QAccessibleInterface* at)
{
    QStringList names;
    for (int i = 0; i < at->childCount(); ++i)
        names << (at->child(i) ? at->child(i)->text(QAccessible::Name) : QStringLiteral("(none)"));
    return names;
}

} // namespace

class TreeAccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hiddenHeaderIsNotAChild();
    void nodesTellDepthAndState_data();
    void nodesTellDepthAndState();
    void focusIsOnTheCurrentNode_data();
    void focusIsOnTheCurrentNode();
    void nodesGoAwayWithTheirOutline();
    void returnAndSpaceOpenAHeading_data();
    void returnAndSpaceOpenAHeading();
};

void TreeAccessTest::initTestCase()
{
    SetUpProgramLook(*qApp);
    QAccessible::installFactory([](const QString&, QObject* object) { return OutlineViewInterface(object); });
}

void TreeAccessTest::hiddenHeaderIsNotAChild()
{
    TreeStage stage;
    QAccessibleInterface* tree = stage.Tree();
    QCOMPARE(tree->role(), QAccessible::Tree);
    // The tree's own children are the top nodes and nothing else: no header
    // cell, and no "1" (the label of the hidden header).
    QCOMPARE(ChildNames(tree), (QStringList{"Bitkiler", "Hayvanlar"}));
    for (int i = 0; i < tree->childCount(); ++i) {
        QCOMPARE(tree->child(i)->role(), QAccessible::TreeItem);
        QCOMPARE(tree->indexOfChild(tree->child(i)), i);
        QCOMPARE(tree->child(i)->parent(), tree);
    }
    QVERIFY(!tree->child(2));
    // The point at the top of the tree is the first node's, where the
    // header would be if it showed.
    const QPoint top = stage.tree->viewport()->mapToGlobal(QPoint(30, 2));
    QAccessibleInterface* hit = tree->childAt(top.x(), top.y());
    QVERIFY(hit);
    QCOMPARE(hit->text(QAccessible::Name), QStringLiteral("Bitkiler"));
}

void TreeAccessTest::nodesTellDepthAndState_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("closed"); // after the node was reached
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("rows"); // the tree's children then
    QTest::addColumn<bool>("expandable");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("shown");
    const QStringList closedRows{"Bitkiler", "Hayvanlar"};
    const QStringList rootOpen{"Bitkiler", "Ağaçlar", "Otlar", "Hayvanlar"};
    const QStringList allOpen{"Bitkiler", "Ağaçlar", "Çınar", "Meşe", "Otlar", "Hayvanlar"};
    QTest::newRow("closed root") << QStringList{} << QStringList{} << "Bitkiler"
                                 << "1 / 2, düzey 1" << closedRows << true << false << true;
    QTest::newRow("open root") << QStringList{"Bitkiler"} << QStringList{} << "Bitkiler"
                               << "1 / 2, düzey 1" << rootOpen << true << true << true;
    QTest::newRow("root without children") << QStringList{} << QStringList{} << "Hayvanlar"
                                           << "2 / 2, düzey 1" << closedRows << false << false << true;
    QTest::newRow("closed child") << QStringList{"Bitkiler"} << QStringList{} << "Ağaçlar"
                                  << "1 / 2, düzey 2" << rootOpen << true << false << true;
    QTest::newRow("open child") << QStringList{"Bitkiler", "Ağaçlar"} << QStringList{} << "Ağaçlar"
                                << "1 / 2, düzey 2" << allOpen << true << true << true;
    QTest::newRow("leaf") << QStringList{"Bitkiler", "Ağaçlar"} << QStringList{} << "Meşe"
                          << "2 / 2, düzey 3" << allOpen << false << false << true;
    QTest::newRow("child after its open sibling's leaves")
        << QStringList{"Bitkiler", "Ağaçlar"} << QStringList{} << "Otlar"
        << "2 / 2, düzey 2" << allOpen << false << false << true;
    QTest::newRow("leaf after its grandparent closed")
        << QStringList{"Bitkiler", "Ağaçlar"} << QStringList{"Bitkiler"} << "Çınar"
        << "1 / 2, düzey 3" << closedRows << false << false << false;
}

void TreeAccessTest::nodesTellDepthAndState()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, closed);
    QFETCH(QString, node);
    QFETCH(QString, description);
    QFETCH(QStringList, rows);
    QFETCH(bool, expandable);
    QFETCH(bool, expanded);
    QFETCH(bool, shown);
    TreeStage stage;
    stage.Open(opened);
    QAccessibleInterface* item = stage.Node(node);
    QVERIFY(item);
    for (const QString& text : closed)
        stage.tree->FindNode(text)->setExpanded(false);
    QCOMPARE(item->role(), QAccessible::TreeItem);
    QCOMPARE(item->text(QAccessible::Name), node);
    QCOMPARE(item->text(QAccessible::Description), description);
    // A node has no children of its own, open or not: a reader would read
    // them in place of the node.
    QCOMPARE(item->childCount(), 0);
    QVERIFY(!item->child(0));
    QCOMPARE(ChildNames(stage.Tree()), rows);
    QCOMPARE(item->parent(), stage.Tree());
    QCOMPARE(stage.Tree()->indexOfChild(item), shown ? int(rows.indexOf(node)) : -1);
    if (shown)
        QCOMPARE(stage.Tree()->child(stage.Tree()->indexOfChild(item)), item);
    const QAccessible::State state = item->state();
    QCOMPARE(bool(state.expandable), expandable);
    QCOMPARE(bool(state.expanded), expanded);
    QCOMPARE(bool(state.collapsed), expandable && !expanded);
    QCOMPARE(bool(state.invisible), !shown);
    QVERIFY(state.selectable);
    if (shown) {
        const QRect drawn = stage.tree->visualItemRect(stage.tree->FindNode(node));
        QCOMPARE(item->rect(), QRect(stage.tree->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()));
        const QPoint centre = item->rect().center();
        QCOMPARE(item->parent()->childAt(centre.x(), centre.y()), item);
    } else {
        QVERIFY(item->rect().isEmpty());
    }
}

void TreeAccessTest::focusIsOnTheCurrentNode_data()
{
    // The keys are pressed with Bitkiler, closed, the current node.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("the current root") << QList<int>{} << "Bitkiler" << false;
    QTest::newRow("Down passes a closed root") << QList<int>{Qt::Key_Down} << "Hayvanlar" << false;
    QTest::newRow("Right opens the root and stays on it") << QList<int>{Qt::Key_Right} << "Bitkiler" << true;
    QTest::newRow("Down then goes into it") << QList<int>{Qt::Key_Right, Qt::Key_Down} << "Ağaçlar" << false;
    QTest::newRow("a leaf two levels down")
        << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down} << "Meşe" << false;
    QTest::newRow("Left closes the open node") << QList<int>{Qt::Key_Right, Qt::Key_Left} << "Bitkiler" << false;
    QTest::newRow("Left on a child goes up to its open parent")
        << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Left} << "Bitkiler" << true;
}

void TreeAccessTest::focusIsOnTheCurrentNode()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, focused);
    QFETCH(bool, expanded);
    TreeStage stage;
    QApplication::setActiveWindow(&stage.window);
    QVERIFY(QTest::qWaitForWindowActive(&stage.window));
    stage.tree->setFocus();
    QTRY_VERIFY(stage.tree->hasFocus());
    stage.tree->setCurrentItem(stage.tree->FindNode("Bitkiler"));
    for (int key : keys)
        QTest::keyClick(stage.tree, Qt::Key(key));
    QAccessibleInterface* node = stage.Tree()->focusChild();
    QVERIFY(node);
    QCOMPARE(node->text(QAccessible::Name), focused);
    QVERIFY(node->state().focused);
    QCOMPARE(bool(node->state().expanded), expanded);
    // A reader keeps one object for the node: asking again gives the same one.
    QCOMPARE(QAccessible::uniqueId(stage.Node(focused)), QAccessible::uniqueId(node));
    // No other node says it has the focus.
    QCOMPARE(bool(stage.Node("Hayvanlar")->state().focused), focused == QStringLiteral("Hayvanlar"));
}

void TreeAccessTest::nodesGoAwayWithTheirOutline()
{
    TreeStage stage;
    stage.Open({"Bitkiler"});
    QAccessibleInterface* old = stage.Node("Otlar");
    QVERIFY(old && old->isValid());
    const QAccessible::Id oldId = QAccessible::uniqueId(old);
    // A new outline in the same tree: the old nodes are gone for a reader,
    // the new ones are there.
    Outline other;
    stage.folder.Write("Tre2", Cp("Yıldızlar\r\n\tGüneş\r\n"));
    LoadOutline(other, (stage.folder.Path() / "Tre2").string());
    stage.tree->Fill(other);
    QVERIFY(!QAccessible::accessibleInterface(oldId) || !QAccessible::accessibleInterface(oldId)->isValid());
    QCOMPARE(ChildNames(stage.Tree()), QStringList{"Yıldızlar"});
    QVERIFY(stage.Tree()->child(0)->isValid());
    stage.Open({"Yıldızlar"});
    QCOMPARE(ChildNames(stage.Tree()), (QStringList{"Yıldızlar", "Güneş"}));
    QCOMPARE(stage.Tree()->child(0)->childCount(), 0);
}

void TreeAccessTest::returnAndSpaceOpenAHeading_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("rows"); // the tree's children after the key
    QTest::addColumn<QString>("selected");
    QTest::newRow("Return opens a closed heading")
        << QStringList{} << "Bitkiler" << int(Qt::Key_Return)
        << QStringList{"Bitkiler", "Ağaçlar", "Otlar", "Hayvanlar"} << "Bitkiler";
    QTest::newRow("Space closes an open heading") << QStringList{"Bitkiler"} << "Bitkiler" << int(Qt::Key_Space)
                                                  << QStringList{"Bitkiler", "Hayvanlar"} << "Bitkiler";
    QTest::newRow("Enter on the keypad opens a heading one level down")
        << QStringList{"Bitkiler"} << "Ağaçlar" << int(Qt::Key_Enter)
        << QStringList{"Bitkiler", "Ağaçlar", "Çınar", "Meşe", "Otlar", "Hayvanlar"} << "Ağaçlar";
    QTest::newRow("Return on a leaf opens nothing")
        << QStringList{"Bitkiler"} << "Otlar" << int(Qt::Key_Return)
        << QStringList{"Bitkiler", "Ağaçlar", "Otlar", "Hayvanlar"} << "Otlar";
}

void TreeAccessTest::returnAndSpaceOpenAHeading()
{
    QFETCH(QStringList, opened);
    QFETCH(QString, current);
    QFETCH(int, key);
    QFETCH(QStringList, rows);
    QFETCH(QString, selected);
    TreeStage stage;
    stage.Open(opened);
    stage.tree->setCurrentItem(stage.tree->FindNode(current), 0, QItemSelectionModel::NoUpdate);
    QSignalSpy clicked(stage.tree, &OutlineView::Clicked);
    QTest::keyClick(stage.tree, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(ChildNames(stage.Tree()), rows);
    // The lookup still runs, on the node as a click on it would.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(stage.tree->SelectedNode());
    QCOMPARE(FromData(stage.tree->SelectedNode()->text), selected);
}

QTEST_MAIN(TreeAccessTest)
#include "treeaccess_test.moc"
