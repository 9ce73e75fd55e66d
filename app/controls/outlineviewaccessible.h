// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader sees of an outline tree: a tree whose children are the
// top nodes, each node a tree item holding its own child nodes while it is
// open, so that the depth of a node is the number of tree items above it. The
// header the tree hides is not shown either. A node tells whether it can open
// and whether it is open.
//
// The toolkit's own tree counts its rows flat with the header as the first
// row, so the events the view sends about its nodes go through
// NotifyCurrentNode and NotifySelectedNodes, which name the node itself.

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>

class QTreeView;
class QItemSelection;

namespace velmira {

class OutlineView;

class OutlineViewAccessible : public QAccessibleWidget {
public:
    explicit OutlineViewAccessible(QTreeView* view);
    ~OutlineViewAccessible() override;

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The node's interface, the same one each time while the node lives; null
    // for an invalid index.
    QAccessibleInterface* Node(const QModelIndex& index) const;
    // The child of the node at parent (the tree itself for an invalid parent)
    // whose branch holds the node at the global point.
    QAccessibleInterface* ChildAt(const QModelIndex& parent, int x, int y) const;

    QTreeView* View() const;

private:
    // Node interfaces by the model's id of their node.
    mutable QHash<quintptr, QAccessible::Id> nodes_;
};

// An OutlineViewAccessible for an OutlineView, else null.
QAccessibleInterface* OutlineViewInterface(QObject* object);

// The focus is on the view's current node (a reader speaks it).
void NotifyCurrentNode(QTreeView* view, const QModelIndex& current);
// The first node selected and the first unselected, as the toolkit tells them.
void NotifySelectedNodes(QTreeView* view, const QItemSelection& selected, const QItemSelection& deselected);
// The node has just opened (expanded) or closed. The toolkit's bridge to the
// desktop's accessibility bus does not pass this change on, so the bus hears
// it from here as well.
void NotifyExpanded(QTreeView* view, const QModelIndex& node, bool expanded);

} // namespace velmira
