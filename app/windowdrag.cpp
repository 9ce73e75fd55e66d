// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowdrag.h"

#include <QWidget>

namespace velmira {

QPoint DraggedTopLeft(QPoint topLeft, const WindowDrag& drag, int x, int y)
{
    if (!drag.Dragging)
        return topLeft;
    return topLeft + QPoint(x - drag.DragStartX, y - drag.DragStartY);
}

bool StartsDrag(const QWidget& container, QPoint pos)
{
    return container.childAt(pos) == nullptr;
}

QPoint CentredTopLeft(const QRect& desktop, const QSize& size)
{
    return desktop.topLeft() + QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2);
}

} // namespace velmira
