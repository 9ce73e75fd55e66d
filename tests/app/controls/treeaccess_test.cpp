// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The outline trees as a screen reader sees them: the top nodes and nothing
// else as the tree's children (not the header the tree hides), each open node
// holding its own children, so that its depth shows; whether a node can open
// and is open; the node that has the focus; and nodes that go away with a new
// outline.

#include <QAccessible>
#include <QtTest>

#include "app/controls/outlineview.h"
#include "app/controls/outlineviewaccessible.h"
#include "core/outline.h"
#include "datatextliteral.h"
#include "platform/programlook.h"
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

// The names of the tree items above the node, nearest first, up to the tree.
QStringList Ancestors(QAccessibleInterface* node)
{
    QStringList names;
    for (QAccessibleInterface* at = node->parent(); at && at->role() == QAccessible::TreeItem; at = at->parent())
        names << at->text(QAccessible::Name);
    return names;
}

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
    QTest::addColumn<QStringList>("ancestors");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<bool>("expandable");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("shown");
    QTest::newRow("closed root") << QStringList{} << QStringList{} << "Bitkiler" << QStringList{} << QStringList{}
                                 << true << false << true;
    QTest::newRow("open root") << QStringList{"Bitkiler"} << QStringList{} << "Bitkiler" << QStringList{}
                               << QStringList{"Ağaçlar", "Otlar"} << true << true << true;
    QTest::newRow("root without children")
        << QStringList{} << QStringList{} << "Hayvanlar" << QStringList{} << QStringList{} << false << false << true;
    QTest::newRow("closed child") << QStringList{"Bitkiler"} << QStringList{} << "Ağaçlar" << QStringList{"Bitkiler"}
                                  << QStringList{} << true << false << true;
    QTest::newRow("open child") << QStringList{"Bitkiler", "Ağaçlar"} << QStringList{} << "Ağaçlar"
                                << QStringList{"Bitkiler"} << QStringList{"Çınar", "Meşe"} << true << true << true;
    QTest::newRow("leaf") << QStringList{"Bitkiler", "Ağaçlar"} << QStringList{} << "Meşe"
                          << QStringList{"Ağaçlar", "Bitkiler"} << QStringList{} << false << false << true;
    QTest::newRow("leaf after its grandparent closed")
        << QStringList{"Bitkiler", "Ağaçlar"} << QStringList{"Bitkiler"} << "Çınar"
        << QStringList{"Ağaçlar", "Bitkiler"} << QStringList{} << false << false << false;
}

void TreeAccessTest::nodesTellDepthAndState()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, closed);
    QFETCH(QString, node);
    QFETCH(QStringList, ancestors);
    QFETCH(QStringList, children);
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
    QCOMPARE(Ancestors(item), ancestors);
    QCOMPARE(item->parent()->child(item->parent()->indexOfChild(item)), item);
    QCOMPARE(ChildNames(item), children);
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
    QCOMPARE(ChildNames(stage.Tree()->child(0)), QStringList{"Güneş"});
}

QTEST_MAIN(TreeAccessTest)
#include "treeaccess_test.moc"
