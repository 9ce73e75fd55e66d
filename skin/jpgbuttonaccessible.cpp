// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/jpgbuttonaccessible.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <algorithm>

#include "platform/textcodec.h"

namespace velmira {
namespace {

// Answers a screen reader's queries about skin buttons from the button's own state at the moment
// of asking, and presses it through Click. Qt offers the factory the class names of an object from
// the most derived upwards, so a subclass of TJpgButton is met when its base's name comes up. The
// checked state has two sources: Durum, and a dynamic property that SetShownChecked writes and
// ReadAsChecked consults only while no button of the group is down. AddArrowKeys is separate from
// the interface: its event filter presses and focuses neighbours in a group.
QAccessibleInterface* JpgButtonFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(TJpgButton::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<TJpgButton*>(object);
    return button ? new JpgButtonAccessible(button) : nullptr;
}

// The property that holds what SetShownChecked set.
constexpr char kShownProperty[] = "velmiraShownChecked";

// The group is the btEtkilesimli buttons under the same parent, the given button among them. A
// button of another kind, or one without a parent, has no group and answers for itself alone.
bool GroupHasButtonDown(const TJpgButton& button)
{
    if (button.ButonTarzi() != btEtkilesimli)
        return button.Durum() == drAsagida;
    const QWidget* parent = button.parentWidget();
    if (!parent)
        return button.Durum() == drAsagida;
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const TJpgButton*>(child);
        if (sibling && sibling->ButonTarzi() == btEtkilesimli && sibling->Durum() == drAsagida)
            return true;
    }
    return false;
}

// Presses the neighbour of the button that has the focus.
class ArrowKeys : public QObject {
public:
    ArrowKeys(const std::vector<TJpgButton*>& group, QObject* parent) : QObject(parent)
    {
        for (TJpgButton* button : group)
            group_.append(button);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows of the numeric keypad carry KeypadModifier and still count; with Shift, Ctrl or
        // Alt the key goes on to the button.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            return false;
        }
        const auto at = std::find(group_.begin(), group_.end(), watched);
        if (at == group_.end())
            return false;
        const qsizetype count = group_.size();
        qsizetype index = at - group_.begin();
        // Adding count keeps the left side of % from going negative: of 4 buttons, Left on index 0
        // gives (0 - 1 + 4) % 4 = 3. Stopping before count tries leaves out the button it started
        // from.
        for (qsizetype tried = 1; tried < count; ++tried) {
            index = (index + step + count) % count;
            QPointer<TJpgButton> next = group_[index];
            if (!next || !next->Enabled() || !next->Visible() || next->isHidden())
                continue;
            // The press first, so that the reader finds it checked when the
            // focus comes.
            next->Click();
            // A click handler may have destroyed the button, which empties the QPointer.
            if (next)
                next->setFocus(Qt::TabFocusReason);
            return true;
        }
        // With no neighbour to press, the key is still consumed and does not reach the button's
        // own key handling.
        return true;
    }

private:
    QList<QPointer<TJpgButton>> group_;
};

} // namespace

void SetShownChecked(TJpgButton& button, bool shown)
{
    // Read before it is overwritten, for the comparison with the new value.
    const QVariant before = button.property(kShownProperty);
    button.setProperty(kShownProperty, shown);
    if (before.isValid() && before.toBool() == shown)
        return;
    if (button.Durum() == drAsagida || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    // In a state change event a set bit names the state that changed, not its new value; the
    // reader asks state() for that.
    changed.checked = true;
    QAccessibleStateChangeEvent event(&button, changed);
    QAccessible::updateAccessibility(&event);
}

bool ReadAsChecked(const TJpgButton& button)
{
    if (button.Durum() == drAsagida)
        return true;
    return !GroupHasButtonDown(button) && button.property(kShownProperty).toBool();
}

void AddArrowKeys(const std::vector<TJpgButton*>& group)
{
    if (group.empty())
        return;
    // One filter serves the whole group as a child of its first button, and is destroyed with it.
    auto* keys = new ArrowKeys(group, group.front());
    for (TJpgButton* button : group)
        button->installEventFilter(keys);
}

JpgButtonAccessible::JpgButtonAccessible(TJpgButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

TJpgButton* JpgButtonAccessible::Button() const
{
    // The cast holds because the constructor takes nothing but a TJpgButton.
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
    if (Checkable(KindOf(button))) {
        state.checkable = true;
        state.checked = ReadAsChecked(button);
    }
    // Pressed follows the mouse, apart from checked: a toggle that stays down after the release is
    // checked but not pressed.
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
    if (actionName == pressAction() && KindOf(*Button()) != ButtonKind::Picture) {
        // Handlers run within the click and may destroy the button, so nothing is touched after
        // it.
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
    // The lambda runs only when the static is first initialised, which keeps later calls from
    // registering the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(JpgButtonFactory);
        return true;
    }();
    (void)installed;
}

} // namespace velmira
