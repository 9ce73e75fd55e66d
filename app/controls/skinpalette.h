// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The colours of the controls that lie on the skin. The skin's pictures are
// light whatever the desktop's theme, so these palettes are complete: every role
// of every group is set, and a dark theme cannot show through any of them.

#include <QColor>
#include <QPalette>

class QWidget;

namespace velmira {

// The light colours of a plain desktop: black text on white, light gray faces,
// blue selection.
[[nodiscard]] QPalette SkinPalette();

// A window's palette: the skin palette with its own window colour.
[[nodiscard]] QPalette SkinWindowPalette(const QColor& window);

// A control on the skin: its text colour (Text and WindowText) and background
// (Base) in every group, the rest as the skin palette.
void SetSkinColours(QWidget& control, const QColor& text = Qt::black, const QColor& base = Qt::white);

} // namespace velmira
