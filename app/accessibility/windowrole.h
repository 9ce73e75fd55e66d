// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a window of the reader is to a screen reader: the main window a frame
// and the dictionary a dialog, as the toolkit's own main windows and dialogs
// are, so a reader's window-title command has something to read. A window
// says so itself; the accessibility factory asks it.

#include <QAccessible>

namespace velmira {

class WindowRole {
public:
    virtual ~WindowRole() = default;
    [[nodiscard]] virtual QAccessible::Role AccessibleRole() const = 0;
};

} // namespace velmira
