// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture of a result's verses per sura: 114 bars in sura order, each as
// high as the verses listed in its sura, under a scale from 0 to the highest
// count and over the sura numbers. One value drawn the same on the screen, in
// a PNG and in an SVG file; the view only says which bar is current.

#include <QColor>
#include <QPalette>
#include <QRectF>
#include <QSize>

#include "core/suracounts.h"

class QPainter;

namespace velmira {

struct ChartColours {
    QColor background;
    QColor text;
    QColor bar;
    QColor current; // the bar the keys stand on
    QColor grid;

    // The colours of a palette: its base, its text, the program's blue (a
    // lighter one on a dark base), the palette's highlight for the current bar,
    // the scale's lines between the base and the text.
    [[nodiscard]] static ChartColours FromPalette(const QPalette& palette);
};

class ChartPicture {
public:
    ChartPicture(const SuraCounts& counts, QSize size, const ChartColours& colours, int currentSura = 0);

    // Draws the whole picture at (0, 0) to (width, height).
    void Paint(QPainter& painter) const;

    // The column of the sura (1 to 114), full height of the plot: where the
    // pointer finds it. Empty outside that range.
    [[nodiscard]] QRectF Column(int sura) const;
    // The bar itself; empty (at the plot's foot) for a sura without verses.
    [[nodiscard]] QRectF Bar(int sura) const;
    // The sura whose column holds the point; 0 for none.
    [[nodiscard]] int SuraAt(QPointF point) const;
    // Where the bars stand.
    [[nodiscard]] QRectF Plot() const;

    [[nodiscard]] QSize Size() const { return size_; }
    [[nodiscard]] const SuraCounts& Counts() const { return counts_; }

    // Narrower than this and the bars would be under a pixel each.
    static constexpr int kMinWidth = 2 * kSuraCount;

private:
    // The scale's top: the highest count, at least 1.
    [[nodiscard]] int ScaleTop() const;

    SuraCounts counts_;
    QSize size_;
    ChartColours colours_;
    int current_;
};

} // namespace velmira
