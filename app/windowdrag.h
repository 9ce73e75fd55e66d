// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Moving a borderless window by dragging its background: a press with any
// button on the bare background stores the point grabbed, each move while
// dragging moves the window so that point stays under the pointer, and the
// release of any button ends the drag. Presses on the controls that lie on the
// background (buttons, lists, panes) are theirs and drag nothing. On Wayland,
// where a window cannot place itself, the press hands the drag to the
// compositor instead.
//
// One WindowDrag serves a window as an event filter on the window and on its
// background controls. The background accepts the press, so it keeps the mouse
// grab and its moves and release reach the filter wherever the pointer goes.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmira {

class WindowDrag : public QObject {
public:
    // Watches the window itself: its moves and releases take part in a drag,
    // its presses start none.
    explicit WindowDrag(QWidget& window);

    // Presses on this control's bare background start a drag.
    void AddBackground(QWidget& background);

    bool Dragging() const { return dragging_; }
    int DragStartX() const { return dragStart_.x(); } // client pixels of the press
    int DragStartY() const { return dragStart_.y(); }

    // The three steps of a drag. pos is in background's pixels for a press and
    // in the window's client pixels for a move.
    void Press(const QWidget& background, QPoint pos);
    void MoveTo(QPoint pos);
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool dragging_ = false;
    QPoint dragStart_;
};

// Top-left corner of a window of the given size centred on the desktop.
[[nodiscard]] QPoint CentredTopLeft(const QRect& desktop, const QSize& size);

// Puts the window in the middle of the primary screen's desktop.
void CentreOnDesktop(QWidget& window);

} // namespace velmira
