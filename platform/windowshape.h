// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window shape of the skin controls: the control shows and takes clicks only
// inside a rectangle, a rounded rectangle or an ellipse laid over a box one pixel
// larger than the control in each direction.

#include <QRegion>
#include <cstdint>

class QWidget;

namespace velmira {

enum TSekiller : std::uint8_t { bsDikdortgen, bsYuvarlakdortgen, bsYuvarlak };

// The region over (0, 0) to (width + 1, height + 1), right and bottom exclusive;
// corner is the width and height of the corner ellipse of bsYuvarlakdortgen.
QRegion ShapeRegion(TSekiller shape, int width, int height, int corner);

// Builds the region for the widget's current size and sets it as its mask.
void ApplyShape(QWidget& widget, TSekiller shape, int corner);

} // namespace velmira
