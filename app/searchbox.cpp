// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/searchbox.h"

#include <QFocusEvent>
#include <limits>

namespace velmira {

SearchBox::SearchBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // QLineEdit's own limit is 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

void SearchBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A click then places the caret, as in any edit line.
    selectAll();
}

} // namespace velmira
