// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/outlineviewaccessible.h"

#include <QItemSelection>
#include <QPointer>
#include <QTreeView>

#include "app/controls/outlineview.h"
#include "platform/atspi.h"

namespace velmira {
namespace {

// One node of the tree; its parent is the node above it, or the tree.
class NodeAccessible : public QAccessibleInterface {
public:
    NodeAccessible(QTreeView* view, const QModelIndex& index) : view_(view), index_(index) {}

    bool isValid() const override { return view_ && index_.isValid() && index_.model() == view_->model(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Tree() ? Tree()->window() : nullptr; }

    QAccessibleInterface* parent() const override
    {
        if (!isValid())
            return nullptr;
        const QModelIndex above = index_.parent();
        return above.isValid() ? Tree()->Node(above) : Tree();
    }
    // The children while the node is open, as the tree shows them; a closed
    // node says it can open.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return Tree()->Node(view_->model()->index(index, 0, index_));
    }
    int childCount() const override
    {
        return isValid() && view_->isExpanded(index_) ? view_->model()->rowCount(index_) : 0;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* node = dynamic_cast<const NodeAccessible*>(child);
        if (!isValid() || !node || !node->isValid() || node->index_.parent() != QModelIndex(index_))
            return -1;
        return node->index_.row();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return isValid() ? Tree()->ChildAt(index_, x, y) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return index_.data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid() || HiddenInClosedBranch())
            return {};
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
        state.focused = view_->hasFocus() && view_->currentIndex() == QModelIndex(index_);
        state.disabled = !(flags & Qt::ItemIsEnabled);
        if (view_->model()->hasChildren(index_)) {
            state.expandable = true;
            state.expanded = view_->isExpanded(index_);
            state.collapsed = !state.expanded;
        }
        const QRect shown(view_->viewport()->mapToGlobal(QPoint(0, 0)), view_->viewport()->size());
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
    OutlineViewAccessible* Tree() const
    {
        return view_ ? dynamic_cast<OutlineViewAccessible*>(QAccessible::queryAccessibleInterface(view_)) : nullptr;
    }
    bool HiddenInClosedBranch() const
    {
        for (QModelIndex above = index_.parent(); above.isValid(); above = above.parent()) {
            if (!view_->isExpanded(above))
                return true;
        }
        return false;
    }

    QPointer<QTreeView> view_;
    QPersistentModelIndex index_;
};

// The node's interface, when the view is shown through OutlineViewAccessible.
QAccessibleInterface* NodeOf(QTreeView* view, const QModelIndex& index)
{
    auto* tree = dynamic_cast<OutlineViewAccessible*>(QAccessible::queryAccessibleInterface(view));
    return tree ? tree->Node(index) : nullptr;
}

} // namespace

QAccessibleInterface* OutlineViewInterface(QObject* object)
{
    if (auto* view = qobject_cast<OutlineView*>(object))
        return new OutlineViewAccessible(view);
    return nullptr;
}

OutlineViewAccessible::OutlineViewAccessible(QTreeView* view) : QAccessibleWidget(view, QAccessible::Tree) {}

OutlineViewAccessible::~OutlineViewAccessible()
{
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
    const QModelIndex first = index.siblingAtColumn(0);
    const auto found = nodes_.constFind(first.internalId());
    if (found != nodes_.constEnd()) {
        auto* node = static_cast<NodeAccessible*>(QAccessible::accessibleInterface(found.value()));
        if (node && node->isValid() && node->Index() == first)
            return node;
        // A node that went away; its place may be another node's now.
        QAccessible::deleteAccessibleInterface(found.value());
        nodes_.erase(found);
    }
    auto* node = new NodeAccessible(View(), first);
    nodes_.insert(first.internalId(), QAccessible::registerAccessibleInterface(node));
    return node;
}

QAccessibleInterface* OutlineViewAccessible::child(int index) const
{
    if (index < 0 || !View()->model())
        return nullptr;
    return Node(View()->model()->index(index, 0, View()->rootIndex()));
}

int OutlineViewAccessible::childCount() const
{
    return View()->model() ? View()->model()->rowCount(View()->rootIndex()) : 0;
}

int OutlineViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* node = dynamic_cast<const NodeAccessible*>(child);
    if (!node || !node->isValid() || node->Index().parent() != View()->rootIndex()
        || node->Index().model() != View()->model())
        return -1;
    return node->Index().row();
}

QAccessibleInterface* OutlineViewAccessible::ChildAt(const QModelIndex& parent, int x, int y) const
{
    const QModelIndex hit = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
    const QModelIndex top = parent.isValid() ? QModelIndex(parent) : View()->rootIndex();
    for (QModelIndex index = hit; index.isValid(); index = index.parent()) {
        if (index.parent() == top)
            return Node(index);
    }
    return nullptr;
}

QAccessibleInterface* OutlineViewAccessible::childAt(int x, int y) const
{
    return ChildAt(QModelIndex(), x, y);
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
        QAccessibleEvent event(node, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void NotifySelectedNodes(QTreeView* view, const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!QAccessible::isActive())
        return;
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
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(node, changed);
    QAccessible::updateAccessibility(&event);
    SendAtspiStateChange(node, "expanded", expanded);
    SendAtspiStateChange(node, "collapsed", !expanded);
}

} // namespace velmira
