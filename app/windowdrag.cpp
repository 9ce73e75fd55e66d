// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowdrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include "platform/desktop.h"

namespace velmira {

WindowDrag::WindowDrag(QWidget& window) : window_(window)
{
    window.installEventFilter(this);
}

void WindowDrag::AddBackground(QWidget& background)
{
    background.installEventFilter(this);
}

void WindowDrag::Press(const QWidget& background, QPoint pos)
{
    // Only the bare background is a handle, not a control that lies on it.
    if (background.childAt(pos) != nullptr)
        return;
    // A Wayland client cannot move its window: the compositor drags it.
    if (MoveByCompositor(window_))
        return;
    dragStart_ = background.mapTo(&window_, pos);
    dragging_ = true;
}

void WindowDrag::MoveTo(QPoint pos)
{
    if (dragging_)
        window_.move(window_.pos() + pos - dragStart_);
}

void WindowDrag::Release()
{
    dragging_ = false;
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a double click starts a drag too
        if (watched != &window_) {
            const auto* background = static_cast<QWidget*>(watched);
            Press(*background, static_cast<QMouseEvent*>(event)->position().toPoint());
        }
        break;
    case QEvent::MouseMove: {
        const auto* control = static_cast<QWidget*>(watched);
        MoveTo(control->mapTo(&window_, static_cast<QMouseEvent*>(event)->position().toPoint()));
        break;
    }
    case QEvent::MouseButtonRelease:
        Release();
        break;
    default:
        break;
    }
    // The watched control still handles the event itself.
    return false;
}

QPoint CentredTopLeft(const QRect& desktop, const QSize& size)
{
    return desktop.topLeft() + QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2);
}

void CentreOnDesktop(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(CentredTopLeft(screen->virtualGeometry(), window.size()));
}

} // namespace velmira
