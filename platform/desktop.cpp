// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace velmira {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool MoveByCompositor(QWidget& window)
{
    if (!OnWayland())
        return false;
    QWindow* handle = window.window()->windowHandle();
    return handle && handle->startSystemMove();
}

void StayOverOwner(QWidget& window, QWidget* owner)
{
    if (!OnWayland() || !owner)
        return;
    // Both native windows must exist to be tied; the compositor learns of the
    // tie when window's surface is first shown.
    owner->window()->winId();
    window.winId();
    window.windowHandle()->setTransientParent(owner->window()->windowHandle());
}

} // namespace velmira
