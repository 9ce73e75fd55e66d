// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/jpgbuttonaccessible.h"

#include <QKeySequence>

#include "platform/textcodec.h"

namespace velmira {
namespace {

// Presents skin buttons to Qt's accessibility layer. Once installed, the factory is offered class
// names with their objects and answers null for all but TJpgButton, which leaves the others to
// Qt's further handling. The interface keeps no copy of the button's state: role, state, name and
// actions are worked out at each query, so a changed kind or caption shows in the next one.
QAccessibleInterface* JpgButtonFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(TJpgButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<TJpgButton*>(object);
    return button ? new JpgButtonAccessible(button) : nullptr;
}

} // namespace

JpgButtonAccessible::JpgButtonAccessible(TJpgButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

TJpgButton* JpgButtonAccessible::Button() const
{
    // The cast holds because the constructor takes nothing but a TJpgButton as its widget.
    return static_cast<TJpgButton*>(widget());
}

QAccessible::Role JpgButtonAccessible::role() const
{
    switch (KindOf(*Button())) {
    case ButtonKind::Radio:
        return QAccessible::RadioButton;
    case ButtonKind::Picture:
        return QAccessible::Graphic;
    case ButtonKind::Push:
    case ButtonKind::Toggle:
        break;
    }
    return QAccessible::Button;
}

QAccessible::State JpgButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const TJpgButton& button = *Button();
    // A push button that is down is not reported as checked. Pressed is separate: a toggle that is
    // down with no mouse button held is checked but not pressed.
    if (Checkable(KindOf(button))) {
        state.checkable = true;
        state.checked = button.Durum() == drAsagida;
    }
    state.pressed = button.MouseHeld();
    // The button's own flag, not the widget's: the widget stays enabled.
    if (!button.Enabled())
        state.disabled = true;
    return state;
}

QString JpgButtonAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const TJpgButton& button = *Button();
    if (!button.accessibleName().isEmpty())
        return button.accessibleName();
    // With an empty caption and a key caption of "&F5" the name becomes "F5".
    const std::string& caption = !button.Caption().empty() ? button.Caption() : button.KeyCaption();
    // A caption's & marks its mnemonic and is not read out.
    return FromData(caption).remove(QLatin1Char('&'));
}

QStringList JpgButtonAccessible::actionNames() const
{
    QStringList names;
    if (KindOf(*Button()) != ButtonKind::Picture)
        names << pressAction();
    names << QAccessibleWidget::actionNames();
    return names;
}

void JpgButtonAccessible::doAction(const QString& actionName)
{
    // The kind is tested here too, so a press asked for by name on a picture goes to the base
    // class instead of clicking.
    if (actionName == pressAction() && KindOf(*Button()) != ButtonKind::Picture) {
        Button()->Click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList JpgButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction() && KindOf(*Button()) != ButtonKind::Picture)
        return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void InstallJpgButtonAccessibility()
{
    // The initialiser runs on the first call only, so a later call registers no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(JpgButtonFactory);
        return true;
    }();
    (void)installed;
}

} // namespace velmira
