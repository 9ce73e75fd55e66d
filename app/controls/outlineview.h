// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A tree of outline nodes (word, topic or letter tree). A left click anywhere in
// it (on a node, an expand button or empty space) raises Clicked, and the command
// then takes the node selected at that moment; moving the selection by keyboard
// raises nothing. Other buttons do nothing at all, and collapsing a node that
// holds the selected one selects the collapsed node. Node labels can be edited in place, and a node whose text does
// not fit shows it whole as a tooltip. The arrow keys move the current node
// without a lookup; Return or Space selects it and raises Clicked, as a click
// on it would, and opens or closes it when it is a heading. Focus coming back
// to the tree is told to a screen reader as the focus on its current node.

#include <QTreeWidget>
#include <optional>
#include <string>

#include "core/outline.h"

namespace velmira {

// The selected node as the commands see it: its current text and whether it
// has children.
struct ClickedNode {
    std::string text; // Windows-1254
    bool hasChildren = false;
};

// Whether a node's text, starting at textLeft, shows whole in a viewport
// viewportWidth wide.
bool NodeTextFits(int textLeft, int textWidth, int viewportWidth);

class OutlineView : public QTreeWidget {
    Q_OBJECT

public:
    explicit OutlineView(QWidget* parent = nullptr);

    // Replaces every node by the outline's, collapsed, with nothing selected.
    void Fill(const Outline& outline);
    std::optional<ClickedNode> SelectedNode() const;
    // The item of the first node with this text, depth first (for tests and tools).
    QTreeWidgetItem* FindNode(const QString& text) const;
    // The node of that text written exactly first, else in any Turkish letter
    // case (surrounding spaces ignored); null when there is none.
    QTreeWidgetItem* FindNodeInAnyCase(const QString& text) const;

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void SelectIfHidingSelected(QTreeWidgetItem* collapsed);
};

} // namespace velmira
