// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the borderless windows do differently on a Wayland desktop, where a
// client can neither place nor move its own windows: the compositor moves them
// and places the dictionary window over the main window.

class QWidget;

namespace velmira {

// Whether the windows are on a Wayland compositor (Qt's platform plugin).
[[nodiscard]] bool OnWayland();

// On Wayland, hands a drag that starts now to the compositor and returns true;
// elsewhere, or where the compositor refuses, returns false and the program
// drags the window itself.
bool MoveByCompositor(QWidget& window);

// On Wayland, makes window a transient of owner before it is first shown, so
// that the compositor places it over owner; elsewhere does nothing.
void StayOverOwner(QWidget& window, QWidget* owner);

} // namespace velmira
