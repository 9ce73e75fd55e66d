// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader sees of an outline tree: a tree whose children are the
// nodes it shows, top to bottom, as the rows of the toolkit's own trees are; a
// node has no children of its own. The desktop's bridge hands a tree item over
// as a table cell, and a reader speaks every child of a table cell in place of
// the cell's own text, so an open heading with its words as children would be
// read as all of them. The header the tree hides is not shown either.
//
// A node tells its text, whether it can open and whether it is open; its place
// among its siblings and its depth come in its description ("2 / 27, düzey 1"),
// as the bridge of this toolkit carries neither the position attributes nor
// the node relations a reader would take them from.
//
// The toolkit's own tree counts its rows flat with the header as the first
// row, so the events the view sends about its nodes go through
// NotifyCurrentNode and NotifySelectedNodes, which name the node itself.

#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QString>

class QTreeView;
class QItemSelection;

namespace velmira {

class OutlineView;

// A node's description: its place among its siblings and its depth, the top
// nodes at depth 1.
[[nodiscard]] QString NodeDescription(int position, int siblings, int depth);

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
    // for an invalid index. A node inside a closed branch has one too, but is
    // none of the tree's children until its branch opens.
    QAccessibleInterface* Node(const QModelIndex& index) const;
    // The node's row among the nodes shown, -1 when it is not shown.
    int RowOf(const QModelIndex& index) const;

    QTreeView* View() const;

private:
    // The nodes shown, top to bottom; rebuilt after a node opens or closes or
    // the outline changes, as the view and its model signal it (expandAll,
    // which signals nothing, is not used on these trees).
    const QList<QPersistentModelIndex>& Rows() const;

    // Node interfaces by the model's id of their node.
    mutable QHash<quintptr, QAccessible::Id> nodes_;
    mutable QList<QPersistentModelIndex> rows_;
    mutable bool rowsValid_ = false;
    QList<QMetaObject::Connection> connections_;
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
