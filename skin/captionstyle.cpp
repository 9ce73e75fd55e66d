// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/captionstyle.h"

namespace velmira {

// Paint builds the caption's band, passes it through ShiftedBand for the pressed slot alone, then
// draws; each shift moves one edge and leaves the opposite one fixed.
QRect ShiftedBand(QRect band, TAlignment alignment, int dx, int dy)
{
    int left = band.x();
    int right = band.x() + band.width();
    const int top = band.y() + 2 * dy;
    const int bottom = band.y() + band.height();
    switch (alignment) {
    case taLeftJustify:
        left += dx;
        break;
    case taRightJustify:
        right += dx;
        break;
    case taCenter:
        // Centred text moves half as far as one edge, hence the doubling here and for top: 0 to
        // 100 with dx 3 becomes 6 to 100, centre 53.
        left += 2 * dx;
        break;
    }
    return QRect(left, top, right - left, bottom - top);
}

void CaptionStyle::Paint(QPainter& painter, int left, int right, int controlHeight, FontSlot slot) const
{
    if (text.empty())
        return;
    QRect band = CaptionBand(left, right, line, controlHeight);
    if (slot == FontSlot::Pressed)
        band = ShiftedBand(band, alignment, shiftX, shiftY);
    DrawCaption(painter, band, text, alignment, Font(slot));
}

} // namespace velmira
