// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/skintext.h"

#include <QPainter>

#include "skin/skinfont.h"
#include "platform/textcodec.h"

namespace velmira {

// Places pictures and captions on a control and draws the caption text. CentredOrigin and
// CaptionBand are plain integer arithmetic in the control's coordinates; DrawCaption takes a
// rectangle such as the band and uses it both to align the text and to clip it.
QPoint CentredOrigin(int controlWidth, int controlHeight, int pictureWidth, int pictureHeight)
{
    return QPoint((controlWidth - pictureWidth) / 2, (controlHeight - pictureHeight) / 2);
}

QRect CaptionBand(int left, int right, int line, int controlHeight)
{
    const int top = line - controlHeight / 2;
    const int bottom = line + (controlHeight - controlHeight / 2);
    return QRect(left, top, right - left, bottom - top);
}

void DrawCaption(QPainter& painter, const QRect& rect, const std::string& text, TAlignment alignment,
                 const SkinFont& font)
{
    if (text.empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    int flags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignVCenter;
    switch (alignment) {
    case taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    const QString shown = FromData(text);
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(font.font);
    painter.setPen(font.colour);
    // Intersecting keeps a narrower clip already set on the painter; restore then undoes this clip
    // together with the font and pen.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, flags, shown);
    painter.restore();
}

} // namespace velmira
