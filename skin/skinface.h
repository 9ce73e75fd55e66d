// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The face of a skin control: up to three JPEG pictures (the normal one, the one
// under the pointer and the pressed one), each with its twin drawn at twice the
// size, drawn centred at their own size or stretched over the control, the
// normal one in gray while the control is disabled, and the control's window
// shape. The container uses the normal picture only; the button all three.

#include <QPainter>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tjpegimage.h"
#include "platform/windowshape.h"

class QWidget;

namespace velmira {

// The picture a paint draws; HideAndShow stands for no picture in the button's
// normal look, which hides and shows the window and skips the next paint.
enum class FaceImage { None, Gorunum, Donusum, Klik, HideAndShow };

// One picture and its twin; both stay the same objects until set to none.
struct FacePicture {
    std::unique_ptr<TJPEGImage> picture = std::make_unique<TJPEGImage>();
    std::unique_ptr<TJPEGImage> twin = std::make_unique<TJPEGImage>();

    // Copies the given image and empties the twin, which belonged to the old
    // picture; none starts both anew.
    void Set(const TJPEGImage* image);
};

struct SkinFace {
    FacePicture gorunum = {};
    FacePicture donusum = {};
    FacePicture klik = {};
    bool stretch = false; // Sctrecth: stretched over the control
    TSekiller shape = bsDikdortgen;
    std::uint16_t corner = 0; // KoseYuvarlama: the rounding of a rounded rectangle

    // The gray mode of the normal picture and its twin.
    void SetGray(bool on);
    // Sets the shape for the control's size as its mask, then repaints it.
    void ApplyShape(QWidget& control) const;
    // Draws the chosen picture of `pictures` (this face, or the one a button
    // borrows its pictures from) over a control of the given size as this face
    // says; None and HideAndShow draw nothing.
    void Paint(QPainter& painter, FaceImage image, const SkinFace& pictures, int width, int height) const;
};

// Runs a control's paint. A picture that cannot be decoded ends the paint and
// is reported in an error box over the control's window right after the paint,
// not inside it: a modal box there would run the event loop within the paint.
// The picture remembers its failure, so the repaint behind the box does not
// report it again.
void PaintReportingFailures(QWidget& control, const std::function<void()>& paint);

} // namespace velmira
