// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text and picture placement shared by both skin controls.

#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

class QPainter;

namespace velmira {

struct SkinFont;

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// Top-left corner of a picture drawn at natural size centred on a control;
// (W - w) / 2 truncates toward zero, so a larger picture loses its odd extra
// pixel on the right or bottom.
QPoint CentredOrigin(int controlWidth, int controlHeight, int pictureWidth, int pictureHeight);

// The band of a caption: as high as the control, centred on the line y = line
// (half a pixel lower for an odd height), from left to right.
QRect CaptionBand(int left, int right, int line, int controlHeight);

// One line of text, vertically centred in rect, clipped to it, aligned by
// alignment; an ampersand underlines the next character and "&&" draws one.
// Nothing is drawn when rect is empty or inverted. text is Windows-1254 bytes.
void DrawCaption(QPainter& painter, const QRect& rect, const std::string& text, TAlignment alignment,
                 const SkinFont& font);

} // namespace velmira
