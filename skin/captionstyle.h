// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One caption of the skin button: its text, the line it is centred on, its
// alignment, a font for each look and how far the pressed look moves it. The
// button holds two, the caption and the key caption, and paints each with
// Paint.

#include <QRect>
#include <array>
#include <string>

#include "skin/skinfont.h"
#include "skin/skintext.h"

class QPainter;

namespace velmira {

// The button's three caption fonts: Font1, Font2, Font3 (and their Key twins).
enum class FontSlot { Normal, Hover, Pressed };

// The text band with the pressed shifts: the text moves dx right and dy down.
[[nodiscard]] QRect ShiftedBand(QRect band, TAlignment alignment, int dx, int dy);

struct CaptionStyle {
    std::string text = {}; // Windows-1254 bytes; empty draws nothing
    int line = 25;         // the y the band is centred on
    TAlignment alignment = taLeftJustify;
    std::array<SkinFont, 3> fonts = {}; // by FontSlot
    int shiftX = 0;                     // the pressed look's move of the text
    int shiftY = 0;

    [[nodiscard]] const SkinFont& Font(FontSlot slot) const { return fonts[static_cast<std::size_t>(slot)]; }
    SkinFont& Font(FontSlot slot) { return fonts[static_cast<std::size_t>(slot)]; }

    // Draws the text in the band from left to right of a control of the given
    // height, in the slot's font; the pressed slot takes the shifts too.
    void Paint(QPainter& painter, int left, int right, int controlHeight, FontSlot slot) const;
};

} // namespace velmira
