// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/skinface.h"

#include <QTimer>
#include <QWidget>
#include <exception>
#include <string>

#include "core/failure.h"
#include "platform/messageboxes.h"
#include "skin/scaledpicture.h"
#include "skin/skintext.h"

namespace velmira {

// Keeps a control's pictures and shape, and paints them so that a failing picture ends as a
// message after the paint. Set fills a picture and its twin; Paint picks one pair, hands both to
// ScaledPicture and lets this face's own stretch flag decide the placement, even when the pictures
// belong to another face. PaintReportingFailures wraps a paint and turns the exceptions it catches
// into a queued error box.
void FacePicture::Set(const TJPEGImage* image)
{
    if (image) {
        picture->Assign(*image);
        twin->Free();
    } else {
        picture = std::make_unique<TJPEGImage>();
        twin = std::make_unique<TJPEGImage>();
    }
}

void SkinFace::SetGray(bool on)
{
    // Both objects change together, since Paint hands both to ScaledPicture.
    gorunum.picture->SetGrayscale(on);
    gorunum.twin->SetGrayscale(on);
}

void SkinFace::ApplyShape(QWidget& control) const
{
    velmira::ApplyShape(control, shape, corner);
    control.repaint();
}

void SkinFace::Paint(QPainter& painter, FaceImage image, const SkinFace& pictures, int width, int height) const
{
    const FacePicture* chosen = nullptr;
    switch (image) {
    case FaceImage::Gorunum:
        chosen = &pictures.gorunum;
        break;
    case FaceImage::Donusum:
        chosen = &pictures.donusum;
        break;
    case FaceImage::Klik:
        chosen = &pictures.klik;
        break;
    case FaceImage::None:
    case FaceImage::HideAndShow:
        return;
    }
    const TJPEGImage& picture = *chosen->picture;
    const ScaledPicture scaled{picture, *chosen->twin};
    if (stretch)
        scaled.StretchDraw(painter, QRect(0, 0, width, height));
    else
        scaled.Draw(painter, CentredOrigin(width, height, picture.Width(), picture.Height()));
}

namespace {

void ReportPaintFailure(QWidget& control, const std::string& message)
{
    // The timer fires once the event loop runs again. The control is its context object, so
    // destroying the control first cancels the call and the captured reference cannot dangle. The
    // message is copied because the exception is gone by then.
    QTimer::singleShot(0, &control, [&control, message] { ShowErrorBox(control.window(), message); });
}

} // namespace

void PaintReportingFailures(QWidget& control, const std::function<void()>& paint)
{
    try {
        paint();
    } catch (const Failure& failure) {
        ReportPaintFailure(control, failure.message());
    } catch (const std::exception& error) {
        ReportPaintFailure(control, error.what());
    }
}

} // namespace velmira
