// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the two borderless windows share: a fixed size on the skin's palette,
// the skinned container that fills them and drags them, the announcer and
// the zoom keys of their result pane, a place in the middle of the desktop the
// first time they show, and their role to a screen reader. Each window builds
// its own controls in its own order and calls these where they belong.

#include <QAccessible>
#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>
#include <string_view>

#include "app/accessibility/windowrole.h"
#include "app/windowdrag.h"

namespace velmira {

class Announcer;
class ResultView;
class TKontrolTasiyici;

class ReaderWindow : public QWidget, public WindowRole {
    Q_OBJECT

public:
    const WindowDrag& Drag() const { return drag_; }
    QAccessible::Role AccessibleRole() const override { return role_; }

protected:
    ReaderWindow(QWidget* parent, const QString& title, const QColor& colour, QSize size, QAccessible::Role role);

    // The skinned container at (0, 0) filling the window; presses on its bare
    // background drag the window. Named "background".
    TKontrolTasiyici* MakeBackground(int captionLine, std::string_view picture);
    // The announcer on the container and the zoom keys of the pane, once the
    // window's controls exist; the announcer tells each new zoom.
    Announcer* AddAnnouncerAndZoomKeys(TKontrolTasiyici& container, ResultView& pane);
    // Centres the window on the desktop the first time it is shown.
    void PlaceOnFirstShow();

private:
    WindowDrag drag_;
    QAccessible::Role role_;
    bool placed_ = false;
};

} // namespace velmira
