// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader sees of a skin button: a push button, a toggle or a
// radio button (checked while down) named by its caption, whose press action is
// the button's own left click. A button that only shows a picture is a graphic
// without actions.
//
// A radio group can start with none of its buttons down while the window
// already shows what one of them stands for; the window tells which
// (SetShownChecked), and a reader hears that one checked until a button of the
// group goes down. The pictures do not change.

#include <QAccessibleWidget>
#include <vector>

#include "skin/jpgbutton.h"

namespace velmira {

class JpgButtonAccessible : public QAccessibleWidget {
public:
    explicit JpgButtonAccessible(TJpgButton* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // The name: the accessible name given to the widget, else its caption, else
    // its key caption.
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TJpgButton* Button() const;
};

// Whether the radio button stands for what the window shows. While no button
// of its group is down, the one shown is checked to a reader; a reader is told
// when that changes for a button that is not down (one that went down has told
// it already).
void SetShownChecked(TJpgButton& button, bool shown);
// The radio group's buttons are down, or the shown one while none is.
[[nodiscard]] bool ReadAsChecked(const TJpgButton& button);

// Left and Up, Right and Down on a button of the group press the previous or
// the next one (round the ends) as a left click does, then give it the focus
// with its mark, as in a radio group of the toolkit. Buttons hidden or
// disabled by their own flag are passed over. The buttons own the handler.
void AddArrowKeys(const std::vector<TJpgButton*>& group);

// Every TJpgButton is shown through JpgButtonAccessible from then on; the
// program calls it once at start-up, before its first window. Calling it again
// does nothing.
void InstallJpgButtonAccessibility();

} // namespace velmira
