// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a screen reader lands when the keyboard focus comes to a list, a table
// or a tree: on its current entry, as it does when the arrow keys move. The
// toolkit tells a reader only of the focus on the view itself, after the
// view's own focus handler, so a reader coming back to a view would hear its
// name and the number of its entries, never where it stands.

#include <QString>

class QAbstractItemView;
class QAccessibleInterface;

namespace velmira {

// An entry's place in its list for a reader, as the entry's description
// ("30 / 114"): this toolkit's bridge carries no position a reader would take.
[[nodiscard]] QString PositionText(int position, int count);

// The accessible object of the view's current entry (a list's or a table's
// cell, an outline tree's node); null when nothing is current or the view
// shows no such objects.
[[nodiscard]] QAccessibleInterface* CurrentEntryInterface(QAbstractItemView* view);

// Once the toolkit has told a reader of the focus on the view, tells it the
// focus is on the current entry, if any and if the view still has the focus.
// For the view's focusInEvent.
void NotifyCurrentEntryAfterFocus(QAbstractItemView* view);

} // namespace velmira
