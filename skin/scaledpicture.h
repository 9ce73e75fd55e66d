// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A skin picture with its twin, the same design drawn at twice the size. A paint
// picks one of the two from the scale its painter draws at: the twin on a
// screen that scales (smoothly resampled for scales between 1 and 2), the picture
// itself at scale 1, so what scale 1 shows never depends on the twin.

#include <QPainter>
#include <QPoint>
#include <QRect>

#include "platform/tjpegimage.h"

namespace velmira {

struct ScaledPicture {
    const TJPEGImage& picture; // its size is the size drawn
    const TJPEGImage& twin;    // may be empty: then the picture is drawn

    [[nodiscard]] bool UsesTwin(const QPainter& painter) const;
    // At the picture's size with its top left corner at topLeft.
    void Draw(QPainter& painter, const QPoint& topLeft) const;
    void StretchDraw(QPainter& painter, const QRect& target) const;
};

} // namespace velmira
