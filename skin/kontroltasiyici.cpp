// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/kontroltasiyici.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "core/failure.h"
#include "platform/messageboxes.h"
#include "skin/scaledpicture.h"
#include "skin/skinfont.h"

namespace velmira {

int ContainerCaptionLine(int captionLine, int lastHeight, int newHeight)
{
    return lastHeight / 2 == captionLine ? newHeight / 2 : captionLine;
}

TKontrolTasiyici::TKontrolTasiyici(QWidget* parent)
    : QWidget(parent), gorunum_(std::make_unique<TJPEGImage>()), gorunum2x_(std::make_unique<TJPEGImage>())
{
    // The panel base covers every pixel, so nothing under it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(80, 120);
}

TKontrolTasiyici::~TKontrolTasiyici() = default;

void TKontrolTasiyici::SetAlignment(TAlignment value)
{
    alignment_ = value;
    repaint();
}

void TKontrolTasiyici::SetKoseYuvarlama(std::uint16_t value)
{
    koseYuvarlama_ = value;
    UpdateShape();
}

void TKontrolTasiyici::SetKontrolSekli(TSekiller value)
{
    kontrolSekli_ = value;
    UpdateShape();
}

void TKontrolTasiyici::SetGorunum(const TJPEGImage* image)
{
    if (image) {
        gorunum_->Assign(*image);
        gorunum2x_->Free();
    } else {
        gorunum_ = std::make_unique<TJPEGImage>();
        gorunum2x_ = std::make_unique<TJPEGImage>();
    }
    // Width first, then height: two size changes, each with its resize handling.
    resize(gorunum_->Width() != 0 ? gorunum_->Width() : 50, height());
    resize(width(), gorunum_->Height() != 0 ? gorunum_->Height() : 50);
}

void TKontrolTasiyici::SetSctrecth(bool value)
{
    sctrecth_ = value;
    repaint();
}

void TKontrolTasiyici::SetEnabled(bool value)
{
    enabled_ = value;
    gorunum_->SetGrayscale(!value);
    gorunum2x_->SetGrayscale(!value);
    repaint();
}

void TKontrolTasiyici::SetVisible(bool value)
{
    visible_ = value;
    setVisible(value);
}

void TKontrolTasiyici::SetCaption(const std::string& value)
{
    caption_ = value;
    repaint();
}

void TKontrolTasiyici::SetCaptionCizgisi(int value)
{
    captionCizgisi_ = value;
    repaint();
}

void TKontrolTasiyici::UpdateShape()
{
    ApplyShape(*this, kontrolSekli_, koseYuvarlama_);
    repaint();
}

void TKontrolTasiyici::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    captionCizgisi_ = ContainerCaptionLine(captionCizgisi_, lastHeight_, height());
    lastHeight_ = height();
    UpdateShape();
}

void TKontrolTasiyici::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    try {
        PaintPanel(painter);
        if (OnPaint)
            OnPaint(this);
    } catch (const Failure& failure) {
        ReportPaintFailure(failure.message());
    } catch (const std::exception& error) {
        ReportPaintFailure(error.what());
    }
}

void TKontrolTasiyici::PaintPanel(QPainter& painter) const
{
    const int w = width();
    const int h = height();
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawLine(w - 1, 1, w - 1, h - 1);
    painter.drawLine(1, h - 1, w - 1, h - 1);

    if (!gorunum_->Empty()) {
        const ScaledPicture picture{*gorunum_, *gorunum2x_};
        if (sctrecth_)
            picture.StretchDraw(painter, QRect(0, 0, w, h));
        else
            picture.Draw(painter, CentredOrigin(w, h, gorunum_->Width(), gorunum_->Height()));
    }
    if (!caption_.empty()) {
        const SkinFont captionFont{font(), colours.color(QPalette::WindowText)};
        DrawCaption(painter, CaptionBand(0, w, captionCizgisi_, h), caption_, alignment_, captionFont);
    }
}

void TKontrolTasiyici::ReportPaintFailure(const std::string& message)
{
    // A modal box inside a paint would run the event loop within the paint; it is
    // shown right after. The picture remembers its failure, so the repaint behind
    // the box does not report it again.
    QTimer::singleShot(0, this, [this, message] { ShowErrorBox(window(), message); });
}

void TKontrolTasiyici::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    clickPending_ = event->button() == Qt::LeftButton;
    const QPoint pos = event->position().toPoint();
    if (OnMouseDown)
        Raise(this, [&] { OnMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

void TKontrolTasiyici::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    QPointer<TKontrolTasiyici> guard(this);
    if (OnMouseUp)
        Raise(this, [&] { OnMouseUp(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
    if (!guard)
        return;
    if (event->button() == Qt::LeftButton && clickPending_) {
        clickPending_ = false;
        if (rect().contains(pos) && OnClick)
            Raise(this, [&] { OnClick(this); });
    }
}

// Moves stop here, as every other mouse event does: the window sees them
// through its drag filter, not as its own.
void TKontrolTasiyici::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void TKontrolTasiyici::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    QPointer<TKontrolTasiyici> guard(this);
    if (event->button() == Qt::LeftButton && OnDblclick)
        Raise(this, [&] { OnDblclick(this); });
    if (!guard)
        return;
    // The second press of a double click still reports a button down (a drag may
    // start with it), but its release is no click.
    mousePressEvent(event);
    clickPending_ = false;
}

void TKontrolTasiyici::keyPressEvent(QKeyEvent* event)
{
    if (!OnKeyDown) {
        QWidget::keyPressEvent(event);
        return;
    }
    Raise(this, [&] { OnKeyDown(this, event->key(), event->modifiers()); });
}

void TKontrolTasiyici::keyReleaseEvent(QKeyEvent* event)
{
    if (!OnKeyUp) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    Raise(this, [&] { OnKeyUp(this, event->key(), event->modifiers()); });
}

} // namespace velmira
