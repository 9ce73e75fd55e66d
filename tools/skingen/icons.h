// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop icon set: the icon's one drawing at every size a desktop asks
// for, plus a scalable SVG, in the layout of the hicolor icon theme. Every
// build draws it into its own tree and installs it from there.

#include <QDir>
#include <array>

#include "skinart.h"

namespace velmira {

inline constexpr std::array<int, 8> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon at one size: drawn at that size from 128 pixels up; smaller ones
// are reduced from the 256-pixel drawing, where a pixel grid of their own
// would drop the pane's thin lines.
QImage DrawIconAt(const SkinFonts& fonts, int size);

// Writes ROOT/hicolor/<N>x<N>/apps/<id>.png and ROOT/hicolor/scalable/apps/<id>.svg.
// False, with a message on standard error, when something cannot be written.
bool WriteIconTheme(const QDir& root, const SkinFonts& fonts);

} // namespace velmira
