// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard focus mark of a skin button: a dotted rectangle a little inside
// its face, dots alternately black and white so that it shows on any picture.

#include <QRect>

class QPainter;

namespace velmira {

struct FocusMark {
    QRect face; // the button's whole face

    // The rectangle the dots run along; small faces keep it closer to the edge.
    [[nodiscard]] QRect Outline() const;
    // Whether the dot at this point of the outline is black (else white).
    [[nodiscard]] static bool BlackDot(QPoint point) { return (point.x() + point.y()) % 2 == 0; }
    void Paint(QPainter& painter) const;
};

} // namespace velmira
