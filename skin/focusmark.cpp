// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/focusmark.h"

#include <QPainter>
#include <algorithm>

namespace velmira {

// Sorts the points of a one-pixel outline inside the face into black and white by the parity of x
// + y, then draws each colour in one call.
QRect FocusMark::Outline() const
{
    const int inset = std::min(face.width(), face.height()) >= 20 ? 3 : 2;
    return face.adjusted(inset, inset, -inset - 1, -inset - 1);
}

void FocusMark::Paint(QPainter& painter) const
{
    const QRect outline = Outline();
    // With inset 2 the outline is 5 pixels smaller than the face each way, so a face 5 or less
    // wide or high gets no mark.
    if (outline.width() < 1 || outline.height() < 1)
        return;
    QList<QPoint> black;
    QList<QPoint> white;
    auto dot = [&](int x, int y) { (BlackDot(QPoint(x, y)) ? black : white).append(QPoint(x, y)); };
    for (int x = outline.left(); x <= outline.right(); ++x) {
        dot(x, outline.top());
        dot(x, outline.bottom());
    }
    // The rows above already hold the corners, so the columns leave them out.
    for (int y = outline.top() + 1; y < outline.bottom(); ++y) {
        dot(outline.left(), y);
        dot(outline.right(), y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPoints(black.constData(), static_cast<int>(black.size()));
    painter.setPen(QPen(Qt::white, 0));
    painter.drawPoints(white.constData(), static_cast<int>(white.size()));
    painter.restore();
}

} // namespace velmira
