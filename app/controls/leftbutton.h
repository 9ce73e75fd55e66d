// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sura list and the trees answer the left button only, and take Ctrl or
// Shift with it as a plain click: they make one choice, never a set of them.

#include <QMouseEvent>
#include <memory>

namespace velmira {

// Whether a press, release or double click is the left button's. Any other is
// accepted, so that it is the control's and no drag of the window behind it.
[[nodiscard]] bool LeftButtonOnly(QMouseEvent* event);
// Whether a move belongs to no button or to one held with the left button.
[[nodiscard]] bool LeftOrNoButtonMove(QMouseEvent* event);
// The same event without keyboard modifiers.
[[nodiscard]] std::unique_ptr<QMouseEvent> PlainCopy(const QMouseEvent& event);

} // namespace velmira
