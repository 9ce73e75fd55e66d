// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Moving a borderless window by dragging its background: the point grabbed
// stays under the pointer.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmira {

struct WindowDrag {
    bool Dragging = false;
    int DragStartX = 0;  // client pixels of the mouse-down point
    int DragStartY = 0;

    void Begin(int x, int y)
    {
        DragStartX = x;
        DragStartY = y;
        Dragging = true;
    }
    void End() { Dragging = false; }
};

// The window's new top-left corner for a pointer now at (x, y) in client pixels.
QPoint DraggedTopLeft(QPoint topLeft, const WindowDrag& drag, int x, int y);

// A mouse-down on the container starts a drag only on its bare background, not
// on a control that lies on it.
bool StartsDrag(const QWidget& container, QPoint pos);

// Top-left corner of a window of the given size centred on the desktop.
QPoint CentredTopLeft(const QRect& desktop, const QSize& size);

} // namespace velmira
