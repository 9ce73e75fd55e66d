// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A transparent text label that sizes itself to its text, with a hint that the
// label shows itself: while its flag is on, resting the pointer on the label
// shows the hint after 500 ms, for 2500 ms.

#include <QLabel>
#include <QTimer>

namespace velmira {

class HintLabel : public QLabel {
    Q_OBJECT

public:
    explicit HintLabel(QWidget* parent = nullptr);

    void SetText(const QString& text); // and size to it
    void SetHint(const QString& hint) { hint_ = hint; }
    const QString& Hint() const { return hint_; }
    void SetHintShown(bool shown);
    bool HintShown() const { return hintShown_; }

    static constexpr int kHintDelayMs = 500;
    static constexpr int kHintShowMs = 2500;

    // Whether resting the pointer now leads to a hint.
    bool HintPending() const { return delay_.isActive(); }
    // The timer that takes the shown hint away again.
    const QTimer& HintExpiry() const { return expiry_; }

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowHint();
    void HideHint();

    QString hint_;
    bool hintShown_ = false;
    QTimer delay_;
    QTimer expiry_;
};

} // namespace velmira
