// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader sees of a skin button: a push button, a toggle or a
// radio button (checked while down) named by its caption, whose press action is
// the button's own left click. A button that only shows a picture is a graphic
// without actions.

#include <QAccessibleWidget>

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

// Every TJpgButton is shown through JpgButtonAccessible from then on; the
// program calls it once at start-up, before its first window. Calling it again
// does nothing.
void InstallJpgButtonAccessibility();

} // namespace velmira
