// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/kontroltasiyici.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "skin/skinfont.h"

namespace velmira {

// Paints a panel as the backdrop of a window and turns raw mouse and key events into handler
// calls. Setters change the fields that the next paint reads, while a resize first moves the
// caption line and then rebuilds the shape for the new size. A click is put together from a press
// and a release through clickPending_. Mouse and key handlers run inside Raise, which keeps their
// exceptions out of Qt's event dispatch.
int ContainerCaptionLine(int captionLine, int lastHeight, int newHeight)
{
    return lastHeight / 2 == captionLine ? newHeight / 2 : captionLine;
}

TKontrolTasiyici::TKontrolTasiyici(QWidget* parent) : QWidget(parent)
{
    // The panel base covers every pixel, so nothing under it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // This height agrees with the starting caption line of 60 and last height of 120, so the line
    // begins at the middle and follows it.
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
    face_.corner = value;
    UpdateShape();
}

void TKontrolTasiyici::SetKontrolSekli(TSekiller value)
{
    face_.shape = value;
    UpdateShape();
}

void TKontrolTasiyici::SetGorunum(const TJPEGImage* image)
{
    face_.gorunum.Set(image);
    // Width first, then height: two size changes, each with its resize handling.
    resize(Gorunum().Width() != 0 ? Gorunum().Width() : 50, height());
    // A picture 300 wide with a height of 0 leaves the container at 300 by 50.
    resize(width(), Gorunum().Height() != 0 ? Gorunum().Height() : 50);
}

void TKontrolTasiyici::SetSctrecth(bool value)
{
    face_.stretch = value;
    repaint();
}

void TKontrolTasiyici::SetEnabled(bool value)
{
    enabled_ = value;
    face_.SetGray(!value);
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
    face_.ApplyShape(*this);
}

void TKontrolTasiyici::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Must run before lastHeight_ is updated, as it compares with the old height: from 120 to 200
    // a line at 60 moves to 100, while one set to 30 stays.
    captionCizgisi_ = ContainerCaptionLine(captionCizgisi_, lastHeight_, height());
    lastHeight_ = height();
    UpdateShape();
}

void TKontrolTasiyici::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintReportingFailures(*this, [&] {
        PaintPanel(painter);
        if (OnPaint)
            OnPaint(this);
    });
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
    // The dark edges start one pixel in, so the corner pixels at top right and bottom left stay
    // light.
    painter.drawLine(w - 1, 1, w - 1, h - 1);
    painter.drawLine(1, h - 1, w - 1, h - 1);

    if (!Gorunum().Empty())
        face_.Paint(painter, FaceImage::Gorunum, face_, w, h);
    if (!caption_.empty()) {
        const SkinFont captionFont{font(), colours.color(QPalette::WindowText)};
        DrawCaption(painter, CaptionBand(0, w, captionCizgisi_, h), caption_, alignment_, captionFont);
    }
}

void TKontrolTasiyici::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Only a left press can begin a click; pressing another button while the left one is held
    // cancels it.
    clickPending_ = event->button() == Qt::LeftButton;
    const QPoint pos = event->position().toPoint();
    if (OnMouseDown)
        Raise(this, [&] { OnMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

void TKontrolTasiyici::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    // OnMouseUp may destroy the container, so the guard is checked before any member is read
    // again.
    QPointer<TKontrolTasiyici> guard(this);
    if (OnMouseUp)
        Raise(this, [&] { OnMouseUp(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
    if (!guard)
        return;
    // The flag is cleared even when the release falls outside, where no click follows. The test
    // uses the full rectangle, not the rounded or elliptic shape.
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

// A left double click raises OnMouseDown, OnMouseUp, OnClick, OnDblclick, OnMouseDown and
// OnMouseUp in that order, so OnClick comes once.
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
    // The base class ignores the key, which lets it travel on to the parent; with a handler set
    // the key ends here.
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
