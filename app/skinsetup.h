// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Builds the skin controls of the two windows: position and size first, then
// the settings in the order of the controls' properties, the fonts and the
// packaged pictures filled in place (no setter, no size taken from a picture),
// and the image source resolved last, once every button of the window exists.

#include <QRect>
#include <string_view>

#include "skin/jpgbutton.h"
#include "skin/kontroltasiyici.h"

namespace velmira {

struct SkinButtonSettings {
    QRect geometry;
    TButonTarzi style = btButon;
    int captionLine = 12;     // CaptionCizgisi and KeyCaptionCizgisi
    std::string_view gorunum; // picture names in skin/pictures
    std::string_view klik;    // empty: no Klik picture
    // What a screen reader calls the button (UTF-8). A button without a name
    // only shows its picture: it is out of the Tab chain and has no action.
    std::string_view name;
};

// The container at (0, 0) filling a window of the given size.
TKontrolTasiyici* MakeSkinContainer(QWidget* window, const QSize& size, int captionLine, std::string_view picture);

// A button on the container. Its source is left for ResolveImageSource.
TJpgButton* MakeSkinButton(TKontrolTasiyici* container, const SkinButtonSettings& settings);

// Each button names itself as its image source, once the whole window is built.
void ResolveImageSource(TJpgButton* button);

} // namespace velmira
