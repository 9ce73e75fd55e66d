// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace velmira::test {

// Polls every 10 ms for an active modal message box, records it and closes it; a box's own nested
// event loop still delivers the timer while the test's call is blocked.
BoxCloser::BoxCloser(std::function<void()> whileUp) : whileUp_(std::move(whileUp))
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
}

QStringList BoxCloser::Texts() const
{
    QStringList texts;
    for (const ClosedBox& box : boxes_)
        texts.append(box.text);
    return texts;
}

void BoxCloser::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    // Recorded before whileUp_ runs, so the callback already finds this box in Boxes().
    boxes_.append({box->windowTitle(), box->text(), int(box->icon()), int(box->buttons().size())});
    if (whileUp_)
        whileUp_();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->done(0);
}

} // namespace velmira::test
