// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The skinned container: fills a window, carries all of its other controls and
// draws the window's JPEG background, an optional caption on a settable line and
// a rectangular, rounded or elliptic window shape.
//
// Every setter acts at once: it stores the value and repaints (or rebuilds the
// shape, which repaints) without comparing with the old value.

#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/tjpegimage.h"
#include "platform/windowshape.h"
#include "skin/skinevents.h"
#include "skin/skinface.h"
#include "skin/skintext.h"

namespace velmira {

// The caption line follows the middle of the height only while it sits at the
// middle of the height of the last resize.
int ContainerCaptionLine(int captionLine, int lastHeight, int newHeight);

class TKontrolTasiyici : public QWidget {
    Q_OBJECT

public:
    explicit TKontrolTasiyici(QWidget* parent = nullptr);
    ~TKontrolTasiyici() override;

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);

    std::uint16_t KoseYuvarlama() const { return face_.corner; }
    void SetKoseYuvarlama(std::uint16_t value);

    TSekiller KontrolSekli() const { return face_.shape; }
    void SetKontrolSekli(TSekiller value);

    const TJPEGImage& Gorunum() const { return *face_.gorunum.picture; }
    // Copies the given image (or starts a new empty one for none) and takes its
    // size, 50 for a side that is 0. No repaint of its own.
    void SetGorunum(const TJPEGImage* image);
    // The owned image itself, for loading a window's stored picture straight into
    // it: no size change, no repaint.
    TJPEGImage& GorunumImage() { return *face_.gorunum.picture; }
    // The same picture drawn at twice the size, for screens that scale; empty
    // until loaded, and emptied when a new picture is set.
    TJPEGImage& GorunumImage2x() { return *face_.gorunum.twin; }

    bool Sctrecth() const { return face_.stretch; }
    void SetSctrecth(bool value);

    // The container's own flag: false draws the picture in gray. The widget stays
    // enabled, so clicks and drags on it still work.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    bool Visible() const { return visible_; }
    void SetVisible(bool value);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);

    int CaptionCizgisi() const { return captionCizgisi_; }
    void SetCaptionCizgisi(int value);

    int LastHeight() const { return lastHeight_; }

    // Sets the shape for the current size as the widget's mask, then repaints.
    void UpdateShape();

    NotifyEvent OnPaint;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;
    NotifyEvent OnClick;
    NotifyEvent OnDblclick;
    KeyEvent OnKeyDown;
    KeyEvent OnKeyUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void PaintPanel(QPainter& painter) const;

    TAlignment alignment_ = taLeftJustify;
    SkinFace face_;
    bool enabled_ = true;
    bool visible_ = true;
    std::string caption_;
    int captionCizgisi_ = 60;
    int lastHeight_ = 120;
    bool clickPending_ = false;
};

} // namespace velmira
