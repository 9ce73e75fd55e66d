// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/currententry.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QPointer>
#include <QTimer>

#include "app/controls/outlineviewaccessible.h"

namespace velmira {

// Finds the accessible object of a view's current entry and reports the focus on it to a screen
// reader. NotifyCurrentEntryAfterFocus queues one call, which gets the object from
// CurrentEntryInterface and sends the focus event for it; PositionText stands apart and only
// writes a place in a list as text.
QString PositionText(int position, int count)
{
    return QStringLiteral("%1 / %2").arg(position).arg(count);
}

QAccessibleInterface* CurrentEntryInterface(QAbstractItemView* view)
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return nullptr;
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(view);
    if (!shown)
        return nullptr;
    if (auto* tree = dynamic_cast<OutlineViewAccessible*>(shown))
        return tree->Node(current);
    // The toolkit's lists and tables: their cells by row and column, whatever
    // headers count among their children.
    if (QAccessibleTableInterface* table = shown->tableInterface())
        return table->cellAt(current.row(), current.column());
    return nullptr;
}

void NotifyCurrentEntryAfterFocus(QAbstractItemView* view)
{
    if (!QAccessible::isActive())
        return;
    // The zero delay lets the running focus handling finish first. Focus and reader may be gone by
    // then, so both are checked again; a view destroyed meanwhile drops the call, since it is the
    // timer's context.
    QTimer::singleShot(0, view, [view = QPointer<QAbstractItemView>(view)] {
        if (!view || !view->hasFocus() || !QAccessible::isActive())
            return;
        if (QAccessibleInterface* entry = CurrentEntryInterface(view)) {
            QAccessibleEvent event(entry, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    });
}

} // namespace velmira
