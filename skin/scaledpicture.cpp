// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/scaledpicture.h"

#include <QSize>
#include <QTransform>

namespace velmira {

// Picks the picture or its twin anew for each paint from the painter's device transform, the
// larger axis scale deciding. The target keeps the picture's size: at scale 1.5 a 100 by 40
// picture covers 150 by 60 device pixels, filled from the twin.
bool ScaledPicture::UsesTwin(const QPainter& painter) const
{
    const QTransform toDevice = painter.deviceTransform();
    return !twin.Empty() && !picture.Empty() && qMax(toDevice.m11(), toDevice.m22()) > 1.0;
}

void ScaledPicture::Draw(QPainter& painter, const QPoint& topLeft) const
{
    if (UsesTwin(painter))
        StretchDraw(painter, QRect(topLeft, QSize(picture.Width(), picture.Height())));
    else
        picture.Draw(painter, topLeft);
}

void ScaledPicture::StretchDraw(QPainter& painter, const QRect& target) const
{
    if (!UsesTwin(painter)) {
        picture.StretchDraw(painter, target);
        return;
    }
    painter.save();
    // Save and restore keep this hint from changing what the caller draws next.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    twin.StretchDraw(painter, target);
    painter.restore();
}

} // namespace velmira
