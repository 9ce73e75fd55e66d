// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/outlineview.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

#include "app/controls/currententry.h"
#include "app/controls/leftbutton.h"
#include "app/controls/outlineviewaccessible.h"
#include "platform/datatext.h"
#include "platform/textcodec.h"

namespace velmira {
namespace {

// Shows an outline as a tree of text nodes and signals when the user clicks a node or presses a
// lookup key on it. Fill turns the outline into items, with AddChildren doing the levels below the
// roots. The mouse and key handlers let selection and expansion settle before they emit Clicked,
// so a listener can read SelectedNode at once. Mouse events reach the base class only through the
// left-button filters and without modifiers, and changes of the current node, selection and
// expansion are passed on to a screen reader.
void AddChildren(QTreeWidgetItem* item, const OutlineNode& node)
{
    for (const auto& child : node.children) {
        auto* childItem = new QTreeWidgetItem(item, QStringList(FromData(child->text)));
        childItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        AddChildren(childItem, *child);
    }
}

// Searches depth first, a node before its children, so of several nodes with the same text the one
// nearest the top of the opened-out tree is found.
QTreeWidgetItem* Find(QTreeWidgetItem* item, const QString& text)
{
    if (item->text(0) == text)
        return item;
    for (int i = 0; i < item->childCount(); ++i) {
        if (QTreeWidgetItem* found = Find(item->child(i), text))
            return found;
    }
    return nullptr;
}

} // namespace

// An exact fit counts as fitting: left 20 and width 80 fit a viewport of 100, width 81 does not.
bool NodeTextFits(int textLeft, int textWidth, int viewportWidth)
{
    return textLeft + textWidth <= viewportWidth;
}

OutlineView::OutlineView(QWidget* parent) : QTreeWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(19);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers work only because Fill and AddChildren mark the items editable, which tree
    // items are not by default.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Without a horizontal scroll bar a long node can be cut off; viewportEvent shows its full
    // text as a tooltip.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemCollapsed, this, &OutlineView::SelectIfHidingSelected);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { NotifyExpanded(this, index, true); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { NotifyExpanded(this, index, false); });
}

void OutlineView::SelectIfHidingSelected(QTreeWidgetItem* collapsed)
{
    // A selection hidden inside a collapsed node moves to that node, as in
    // desktop tree controls, so the lookup of the click that collapsed it is
    // the collapsed node's.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // The walk starts at the selected node's parent, so collapsing the selected node itself or a
    // branch elsewhere changes nothing.
    for (const QTreeWidgetItem* item = selected.first()->parent(); item; item = item->parent()) {
        if (item == collapsed) {
            setCurrentItem(collapsed);
            return;
        }
    }
}

void OutlineView::Fill(const Outline& outline)
{
    // Deletes the old items, so pointers got earlier from FindNode must not be used after a new
    // Fill.
    clear();
    QList<QTreeWidgetItem*> roots;
    roots.reserve(static_cast<qsizetype>(outline.Roots().size()));
    for (const auto& root : outline.Roots()) {
        auto* item = new QTreeWidgetItem(QStringList(FromData(root->text)));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        AddChildren(item, *root);
        roots.append(item);
    }
    // The roots go in together with their finished subtrees, in one insertion instead of one for
    // each node, and belong to the tree from here on.
    addTopLevelItems(roots);
    // No node is current or selected after filling, so SelectedNode returns nothing until one is
    // chosen.
    setCurrentItem(nullptr);
    clearSelection();
}

std::optional<ClickedNode> OutlineView::SelectedNode() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    const QTreeWidgetItem* item = selected.first();
    // The text comes from the item, not from the outline it was filled from; the flag is true for
    // a heading, a node with children.
    return ClickedNode{DataTextOf(item->text(0)), item->childCount() > 0};
}

QTreeWidgetItem* OutlineView::FindNode(const QString& text) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (QTreeWidgetItem* found = Find(topLevelItem(i), text))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem* OutlineView::FindNodeInAnyCase(const QString& text) const
{
    // An exact match anywhere in the tree wins over an earlier node that differs only in case.
    if (QTreeWidgetItem* exact = FindNode(text))
        return exact;
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QString folded = turkish.toLower(text.trimmed());
    for (QTreeWidgetItemIterator it(const_cast<OutlineView*>(this)); *it; ++it) {
        if (turkish.toLower((*it)->text(0)) == folded)
            return *it;
    }
    return nullptr;
}

void OutlineView::mousePressEvent(QMouseEvent* event)
{
    // The base class works on the copy, so whether it accepts or ignores that does not touch the
    // original, which the check has already accepted.
    if (LeftButtonOnly(event))
        QTreeWidget::mousePressEvent(PlainCopy(*event).get());
}

void OutlineView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!LeftButtonOnly(event))
        return;
    QTreeWidget::mouseReleaseEvent(PlainCopy(*event).get());
    // Emitted after the base class has handled the release, so a listener sees the selection that
    // the click left behind.
    emit Clicked();
}

void OutlineView::mouseMoveEvent(QMouseEvent* event)
{
    if (LeftOrNoButtonMove(event))
        QTreeWidget::mouseMoveEvent(PlainCopy(*event).get());
}

void OutlineView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (LeftButtonOnly(event))
        QTreeWidget::mouseDoubleClickEvent(PlainCopy(*event).get());
}

void OutlineView::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    NotifyCurrentEntryAfterFocus(this);
}

void OutlineView::keyPressEvent(QKeyEvent* event)
{
    // The numeric keypad's Enter carries KeypadModifier and still counts; with Ctrl, Shift or Alt
    // held the key goes to the base class.
    const bool runsLookup =
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && !(event->modifiers() & ~Qt::KeypadModifier);
    QTreeWidgetItem* current = currentItem();
    if (!runsLookup || !current) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Focus by Tab makes the first node current without selecting it; the
    // lookup takes the selected node.
    setCurrentItem(current);
    // A heading opens or closes as well, as the arrow keys would, so the keys
    // a reader is told to press on a node do something on a heading too.
    if (current->childCount() > 0)
        current->setExpanded(!current->isExpanded());
    emit Clicked();
}

QItemSelectionModel::SelectionFlags OutlineView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // A click on empty space keeps the selected node, whose lookup then runs.
    if (!index.isValid() && event
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseMove))
        return QItemSelectionModel::NoUpdate;
    return QTreeWidget::selectionCommand(index, event);
}

// What the tree view does here, but with a screen reader told about the node
// itself: the view's own events count rows flat, with the hidden header first.
void OutlineView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Calls QAbstractItemView directly and passes over QTreeView, whose version would send its own
    // event to the reader. The repainting of the old and new rows which that version does is
    // therefore done in the loop below.
    QAbstractItemView::currentChanged(current, previous);
    for (const QModelIndex& index : {previous, current}) {
        if (!index.isValid())
            continue;
        QRect rect = visualRect(index);
        if (allColumnsShowFocus()) {
            rect.setX(0);
            rect.setWidth(viewport()->width());
        }
        viewport()->update(rect);
    }
    NotifyCurrentNode(this, current);
}

void OutlineView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Passes over QTreeView's version for the same reason as currentChanged.
    QAbstractItemView::selectionChanged(selected, deselected);
    NotifySelectedNodes(this, selected, deselected);
}

bool OutlineView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QTreeWidgetItem* item = itemAt(help->pos());
    if (item) {
        const QRect rect = visualItemRect(item);
        const int textWidth = QFontMetrics(font()).horizontalAdvance(item->text(0)) + 6;
        if (!NodeTextFits(rect.left(), textWidth, viewport()->width())) {
            // The rectangle ties the tip to this node: Qt hides it once the pointer leaves that
            // area.
            QToolTip::showText(help->globalPos(), item->text(0), viewport(), rect);
            return true;
        }
    }
    // Reached over empty space or over a node whose text fits, so a tip left from another node
    // goes away; ignoring the event tells Qt that no tip was shown.
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace velmira
