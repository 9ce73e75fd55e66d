// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windowshape.h"

#include <QPainterPath>
#include <QPolygon>
#include <QWidget>

namespace velmira {

QRegion ShapeRegion(TSekiller shape, int width, int height, int corner)
{
    const QRect box(0, 0, width + 1, height + 1);
    switch (shape) {
    case bsYuvarlakdortgen: {
        if (corner <= 0)
            return QRegion(box);
        // Corners are quarters of an ellipse corner wide and corner high.
        QPainterPath path;
        path.addRoundedRect(QRectF(box), corner / 2.0, corner / 2.0);
        return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
    }
    case bsYuvarlak:
        return QRegion(box, QRegion::Ellipse);
    case bsDikdortgen:
        break;
    }
    return QRegion(box);
}

void ApplyShape(QWidget& widget, TSekiller shape, int corner)
{
    widget.setMask(ShapeRegion(shape, widget.width(), widget.height(), corner));
}

} // namespace velmira
