// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/outlineviewaccessible.h"

#include <QItemSelection>
#include <QPointer>
#include <QTreeView>

#include "app/controls/currententry.h"
#include "app/controls/outlineview.h"
#include "platform/atspi.h"

namespace velmira {
namespace {

// One node of the tree; its parent is the node above it, or the tree.
class NodeAccessible : public QAccessibleInterface {
public:
    NodeAccessible(QTreeView* view, const QModelIndex& index) : view_(view), index_(index) {}

    // The view pointer clears itself when the view is destroyed, and the persistent index turns
    // invalid when its node is removed. The model test also rejects an index left from a model the
    // view no longer shows. A reader may hold this object past any of these, so the methods that
    // read the node ask here first.
    bool isValid() const override { return view_ && index_.isValid() && index_.model() == view_->model(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Tree() ? Tree()->window() : nullptr; }

    // Every node is the tree's own child, whatever its depth: see the header.
    QAccessibleInterface* parent() const override { return isValid() ? Tree() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return index_.data(Qt::DisplayRole).toString();
        // Rows count from 0 and positions from 1, so the second of 27 top nodes has row 1 and is
        // told as position 2 of 27 at depth 1.
        if (t == QAccessible::Description)
            return NodeDescription(index_.row() + 1, view_->model()->rowCount(index_.parent()), Depth());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid() || HiddenInClosedBranch())
            return {};
        // visualRect answers in viewport coordinates while accessibility wants screen ones; only
        // the corner needs mapping, as the size is the same in both.
        const QRect rect = view_->visualRect(index_);
        return QRect(view_->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const Qt::ItemFlags flags = index_.flags();
        state.selectable = (flags & Qt::ItemIsSelectable) != 0;
        state.focusable = state.selectable;
        state.selected = view_->selectionModel() && view_->selectionModel()->isSelected(index_);
        // Both halves are needed: the view keeps its current node while the focus is elsewhere,
        // and that node must not claim the focus then.
        state.focused = view_->hasFocus() && view_->currentIndex() == QModelIndex(index_);
        state.disabled = !(flags & Qt::ItemIsEnabled);
        if (view_->model()->hasChildren(index_)) {
            state.expandable = true;
            state.expanded = view_->isExpanded(index_);
            state.collapsed = !state.expanded;
        }
        const QRect shown(view_->viewport()->mapToGlobal(QPoint(0, 0)), view_->viewport()->size());
        // The closed branch is tested before the rectangle, because rect() is empty there and the
        // second test alone would report the node as merely scrolled away. A node scrolled out of
        // the viewport is offscreen but not invisible.
        if (HiddenInClosedBranch() || !view_->isVisible()) {
            state.invisible = true;
            state.offscreen = true;
        } else if (!shown.intersects(rect())) {
            state.offscreen = true;
        }
        return state;
    }

    const QPersistentModelIndex& Index() const { return index_; }

private:
    // Looked up on each call rather than stored, so no pointer to the tree's interface can outlive
    // it. The cast gives null when the view is served by some other kind of interface.
    OutlineViewAccessible* Tree() const
    {
        return view_ ? dynamic_cast<OutlineViewAccessible*>(QAccessible::queryAccessibleInterface(view_)) : nullptr;
    }
    int Depth() const
    {
        // The node itself counts as 1 and each valid parent adds one; the model's root has an
        // invalid index and ends the walk. A node under a top node thus gets 2.
        int depth = 1;
        for (QModelIndex above = index_.parent(); above.isValid(); above = above.parent())
            ++depth;
        return depth;
    }
    bool HiddenInClosedBranch() const
    {
        // The whole chain is walked, since a closed node further up hides this one even when its
        // direct parent is open. Whether the node itself is open plays no part.
        for (QModelIndex above = index_.parent(); above.isValid(); above = above.parent()) {
            if (!view_->isExpanded(above))
                return true;
        }
        return false;
    }

    QPointer<QTreeView> view_;
    // Persistent, so it keeps following the same node when rows are inserted or removed above it.
    QPersistentModelIndex index_;
};

// The node's interface, when the view is shown through OutlineViewAccessible.
QAccessibleInterface* NodeOf(QTreeView* view, const QModelIndex& index)
{
    auto* tree = dynamic_cast<OutlineViewAccessible*>(QAccessible::queryAccessibleInterface(view));
    return tree ? tree->Node(index) : nullptr;
}

} // namespace

QString NodeDescription(int position, int siblings, int depth)
{
    // Each arg call fills the lowest marker left: the position text takes %1, then the depth takes
    // %2.
    return QStringLiteral("%1, düzey %2").arg(PositionText(position, siblings)).arg(depth);
}

QAccessibleInterface* OutlineViewInterface(QObject* object)
{
    if (auto* view = qobject_cast<OutlineView*>(object))
        return new OutlineViewAccessible(view);
    return nullptr;
}

OutlineViewAccessible::OutlineViewAccessible(QTreeView* view) : QAccessibleWidget(view, QAccessible::Tree)
{
    // The slots capture this object, which is not a QObject, so Qt cannot drop them when it dies.
    // The view is only their context; the handles are kept for the destructor to disconnect.
    const auto forgetRows = [this] { rowsValid_ = false; };
    connections_ << QObject::connect(view, &QTreeView::expanded, view, forgetRows)
                 << QObject::connect(view, &QTreeView::collapsed, view, forgetRows);
    // The model is taken once, here, so the view must already have it when its interface is
    // created.
    if (QAbstractItemModel* model = view->model()) {
        connections_ << QObject::connect(model, &QAbstractItemModel::rowsInserted, view, forgetRows)
                     << QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, forgetRows)
                     << QObject::connect(model, &QAbstractItemModel::rowsMoved, view, forgetRows)
                     << QObject::connect(model, &QAbstractItemModel::modelReset, view, forgetRows)
                     << QObject::connect(model, &QAbstractItemModel::layoutChanged, view, forgetRows);
    }
}

OutlineViewAccessible::~OutlineViewAccessible()
{
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        QObject::disconnect(connection);
    // The tree owns the node interfaces Node() registered; deleting by id also takes them out of
    // Qt's registry.
    for (const QAccessible::Id id : std::as_const(nodes_))
        QAccessible::deleteAccessibleInterface(id);
}

QTreeView* OutlineViewAccessible::View() const
{
    return static_cast<QTreeView*>(widget());
}

QAccessibleInterface* OutlineViewAccessible::Node(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != View()->model())
        return nullptr;
    // Any column of a row leads to the same node, so the lookup and the stored index both use
    // column 0.
    const QModelIndex first = index.siblingAtColumn(0);
    const auto found = nodes_.constFind(first.internalId());
    if (found != nodes_.constEnd()) {
        auto* node = static_cast<NodeAccessible*>(QAccessible::accessibleInterface(found.value()));
        // The id alone proves nothing, as a removed node's id can come back with a new node; the
        // stored index must still be valid and equal to the one asked for.
        if (node && node->isValid() && node->Index() == first)
            return node;
        // A node that went away; its place may be another node's now.
        QAccessible::deleteAccessibleInterface(found.value());
        nodes_.erase(found);
    }
    auto* node = new NodeAccessible(View(), first);
    // Registering hands the object to Qt's registry and yields the id kept here. Only
    // NodeAccessible objects enter this map, which is what makes the static_cast above right.
    nodes_.insert(first.internalId(), QAccessible::registerAccessibleInterface(node));
    return node;
}

const QList<QPersistentModelIndex>& OutlineViewAccessible::Rows() const
{
    if (rowsValid_)
        return rows_;
    rows_.clear();
    const QAbstractItemModel* model = View()->model();
    if (model) {
        // Depth first, a branch's nodes right below it while it is open.
        QList<QModelIndex> pending{View()->rootIndex()};
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeLast();
            // An invalid index is the model's root: it is no row itself, and its children are
            // walked without asking whether it is open.
            if (parent.isValid())
                rows_.append(parent);
            if (parent.isValid() && !View()->isExpanded(parent))
                continue;
            // Pushed last to first, so that takeLast hands them back in display order.
            for (int row = model->rowCount(parent) - 1; row >= 0; --row)
                pending.append(model->index(row, 0, parent));
        }
    }
    rowsValid_ = true;
    return rows_;
}

int OutlineViewAccessible::RowOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != View()->model())
        return -1;
    // A node in a closed branch is not in the list, and indexOf then gives the -1 that means not
    // shown.
    return static_cast<int>(Rows().indexOf(QPersistentModelIndex(index.siblingAtColumn(0))));
}

QAccessibleInterface* OutlineViewAccessible::child(int index) const
{
    const QList<QPersistentModelIndex>& rows = Rows();
    if (index < 0 || index >= rows.size())
        return nullptr;
    return Node(rows.at(index));
}

int OutlineViewAccessible::childCount() const
{
    return static_cast<int>(Rows().size());
}

int OutlineViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* node = dynamic_cast<const NodeAccessible*>(child);
    if (!node || !node->isValid())
        return -1;
    return RowOf(node->Index());
}

QAccessibleInterface* OutlineViewAccessible::childAt(int x, int y) const
{
    // The point comes in screen coordinates. Over empty space indexAt gives an invalid index,
    // RowOf answers -1 and the result is null.
    const QModelIndex hit = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
    return RowOf(hit) >= 0 ? Node(hit) : nullptr;
}

QAccessibleInterface* OutlineViewAccessible::focusChild() const
{
    if (!View()->hasFocus())
        return nullptr;
    return Node(View()->currentIndex());
}

void NotifyCurrentNode(QTreeView* view, const QModelIndex& current)
{
    if (!QAccessible::isActive() || !current.isValid() || !view->hasFocus())
        return;
    if (QAccessibleInterface* node = NodeOf(view, current)) {
        // The node has no QObject, so the event names it by its registered interface id.
        QAccessibleEvent event(node, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void NotifySelectedNodes(QTreeView* view, const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!QAccessible::isActive())
        return;
    // When the selection moves from A to B, B's SelectionAdd goes out first and A's
    // SelectionRemove after it; an empty side sends nothing.
    const std::pair<const QItemSelection*, QAccessible::Event> changes[] = {
        {&selected, QAccessible::SelectionAdd}, {&deselected, QAccessible::SelectionRemove}};
    for (const auto& [selection, type] : changes) {
        const QModelIndexList indexes = selection->indexes();
        if (indexes.isEmpty())
            continue;
        if (QAccessibleInterface* node = NodeOf(view, indexes.first())) {
            QAccessibleEvent event(node, type);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void NotifyExpanded(QTreeView* view, const QModelIndex& index, bool expanded)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* node = NodeOf(view, index);
    if (!node)
        return;
    // These flags say which states changed, not their new values, so both are set whether the node
    // opened or closed. A listener reads the values from state(), so the view must have changed
    // the node before this call.
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(node, changed);
    QAccessible::updateAccessibility(&event);
    // Here the values themselves are sent: opening gives expanded true and collapsed false.
    SendAtspiStateChange(node, "expanded", expanded);
    SendAtspiStateChange(node, "collapsed", !expanded);
}

} // namespace velmira
