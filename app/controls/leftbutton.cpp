// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/leftbutton.h"

namespace velmira {

// Filters mouse events for controls that act on the left button alone and take no notice of
// keyboard modifiers. Both checks accept the event before judging it, so a refused one does not
// travel on to the parent widget; PlainCopy makes the event a control hands to its base class
// instead of the original.
bool LeftButtonOnly(QMouseEvent* event)
{
    event->accept();
    return event->button() == Qt::LeftButton;
}

bool LeftOrNoButtonMove(QMouseEvent* event)
{
    event->accept();
    // A move with left and right held passes; one with only the right held does not.
    return event->buttons() == Qt::NoButton || (event->buttons() & Qt::LeftButton);
}

std::unique_ptr<QMouseEvent> PlainCopy(const QMouseEvent& event)
{
    auto plain = std::make_unique<QMouseEvent>(event.type(), event.position(), event.scenePosition(),
                                               event.globalPosition(), event.button(), event.buttons() & Qt::LeftButton,
                                               Qt::NoModifier, event.pointingDevice());
    // The constructor takes no timestamp, so it is carried over separately.
    plain->setTimestamp(event.timestamp());
    return plain;
}

} // namespace velmira
