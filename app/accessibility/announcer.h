// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader says after a command: the toolkit has no announcement
// call, and a reader does not speak text that changes in a control without the
// focus, so an invisible notification carries the words. A reader speaks a
// notification when it comes to show; Announce hides it and shows it again a
// moment later, after whatever the command's own focus change made the reader
// say. Nothing is drawn and the focus never moves.
//
// The main window and the dictionary window are shown to a reader as a frame
// and a dialog with their titles, as the toolkit's own main windows and dialogs
// are, so its window-title command has something to read.

#include <QAccessible>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace velmira {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Speaks text shortly; a second call before then replaces the first.
    // Empty text cancels what has not been spoken yet.
    void Announce(const QString& text);
    // The same for a command that comes again as fast as a key repeats (a
    // move in a list): the words wait until the moves have paused, so that
    // only the last move's are spoken, after the reader has named where the
    // moves ended.
    void AnnounceWhenSettled(const QString& text);
    // The words of the last announcement (what a reader reads as its name).
    const QString& Text() const { return text_; }

    // How long after the command the words are shown to a reader.
    static constexpr int kDelayMs = 150;
    // How long the moves must pause before their words are shown; longer than
    // a key's repeat and a quick hand's presses.
    static constexpr int kSettleMs = 400;

signals:
    // The words have just been shown to a reader.
    void Shown();

private:
    void Start(const QString& text, int delayMs);

    QString text_;
    QTimer timer_;
};

// The role a window of the reader gives itself (WindowRole) and the
// notification role of an Announcer; null for any other object.
QAccessibleInterface* WindowInterface(QObject* object);

} // namespace velmira
