// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/accessibility/announcer.h"

#include <QAccessibleWidget>

#include "app/accessibility/windowrole.h"

namespace velmira {
namespace {

// Gets words to a screen reader through Qt's accessibility layer. Both announce calls go to Start,
// which stores the words, hides the widget and starts one single-shot timer; when it runs out the
// widget is shown, and a reader asking for its name gets the stored words from this interface.
// WindowInterface is the factory function that makes it.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface* WindowInterface(QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow())
        return nullptr;
    // WindowRole is not a QObject, so qobject_cast could not find it.
    if (const auto* window = dynamic_cast<const WindowRole*>(widget))
        return new QAccessibleWidget(widget, window->AccessibleRole());
    return nullptr;
}

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // show() does nothing on a widget that is already visible, so the hide comes first.
        hide();
        show();
        emit Shown();
    });
}

void Announcer::Announce(const QString& text)
{
    Start(text, kDelayMs);
}

void Announcer::AnnounceWhenSettled(const QString& text)
{
    Start(text, kSettleMs);
}

void Announcer::Start(const QString& text, int delayMs)
{
    if (text.isEmpty()) {
        timer_.stop();
        return;
    }
    text_ = text;
    // Words already shown and not yet spoken go with the notification.
    hide();
    // Starting a running timer drops its old deadline: moves at 0, 100 and 200 ms with a 400 ms
    // delay give one show, at 600 ms.
    timer_.start(delayMs);
}

} // namespace velmira
