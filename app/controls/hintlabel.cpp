// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/hintlabel.h"

#include <QCursor>
#include <QEnterEvent>
#include <QToolTip>

namespace velmira {

HintLabel::HintLabel(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(false);
    delay_.setSingleShot(true);
    delay_.setInterval(kHintDelayMs);
    connect(&delay_, &QTimer::timeout, this, &HintLabel::ShowHint);
    // The hint goes after kHintShowMs by the label's own timer, which, unlike
    // the tooltip's, can be read back.
    expiry_.setSingleShot(true);
    expiry_.setInterval(kHintShowMs);
    connect(&expiry_, &QTimer::timeout, this, &HintLabel::HideHint);
}

void HintLabel::SetText(const QString& text)
{
    setText(text);
    const QSize hint = sizeHint();
    // An empty label keeps a sliver of width, as an auto-sized label does.
    resize(text.isEmpty() ? QSize(3, height()) : QSize(hint.width(), qMax(height(), hint.height())));
}

void HintLabel::SetHintShown(bool shown)
{
    hintShown_ = shown;
    if (!shown) {
        delay_.stop();
        HideHint();
    }
}

bool HintLabel::event(QEvent* event)
{
    // Qt's own tooltip would come at its own delay; the label times its hint.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QLabel::event(event);
}

void HintLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    if (hintShown_ && !hint_.isEmpty())
        delay_.start();
}

void HintLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    delay_.stop();
}

void HintLabel::mousePressEvent(QMouseEvent* event)
{
    // A press on a label is the label's, not a drag of the window behind it.
    event->accept();
}

void HintLabel::ShowHint()
{
    if (!hintShown_ || hint_.isEmpty())
        return;
    QToolTip::showText(QCursor::pos(), hint_, this, QRect(), kHintShowMs);
    expiry_.start();
}

void HintLabel::HideHint()
{
    expiry_.stop();
    if (QToolTip::isVisible() && QToolTip::text() == hint_)
        QToolTip::hideText();
}

} // namespace velmira
