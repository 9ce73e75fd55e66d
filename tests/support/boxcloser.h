// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Closes the modal boxes a test's command opens, so no test can hang on one.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace velmira::test {

// What a box looked like when it was closed.
struct ClosedBox {
    QString title;
    QString text;
    int icon = 0; // QMessageBox::Icon
    int buttonCount = 0;
};

// Closes every modal box that opens while it lives, with its OK button, and
// records it. The boxes are closed before the test goes on, so a failing
// assertion never leaves one open.
class BoxCloser : public QObject {
public:
    // whileUp runs once a box is up, before it is closed: what the person does
    // meanwhile, such as letting go of the mouse button.
    explicit BoxCloser(std::function<void()> whileUp = {});
    [[nodiscard]] const QList<ClosedBox>& Boxes() const { return boxes_; }
    [[nodiscard]] QStringList Texts() const;

private:
    void Poll();
    std::function<void()> whileUp_;
    QTimer timer_;
    QList<ClosedBox> boxes_;
};

} // namespace velmira::test
