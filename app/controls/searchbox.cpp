// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/searchbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

namespace velmira {

bool SelectsAllOnFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

SearchBox::SearchBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // QLineEdit otherwise cuts its text at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

void SearchBox::LeaveToWindow(QKeyCombination key)
{
    windowKeys_.push_back(key);
}

bool SearchBox::event(QEvent* event)
{
    // Not taking the override hands the key to the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The whole combination must match, modifiers included: leaving Ctrl+E to the window does
        // not leave it Ctrl+Shift+E.
        if (std::find(windowKeys_.begin(), windowKeys_.end(), key->keyCombination()) != windowKeys_.end()) {
            // Returning here keeps the event from QLineEdit, which would accept the keys it edits
            // with and so stop the shortcut. Other keys still go through its usual handling below.
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void SearchBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (SelectsAllOnFocus(event->reason()))
        selectAll();
}

} // namespace velmira
