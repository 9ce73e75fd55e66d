// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window shown before the main window when no data folder was found: it
// says what is missing, that the translation is prepared once for this user,
// and runs velmira-data with a progress bar through its stages. Accepted when
// the builder succeeded and the data folder is there; closed otherwise.

#include <QDialog>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/startup/builderprogress.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace velmira {

// The builder to run: $VELMIRA_DATA_COMMAND when set, else velmira-data beside
// the reader's program, else on the PATH; empty when there is none.
[[nodiscard]] QString FindDataBuilder();

class FirstStartWindow : public QDialog {
    Q_OBJECT

public:
    enum class State { Waiting, Running, Failed };

    // builder: the program to run (may be empty: none was found); lookedIn:
    // the cgi-bin folders looked for; dataReady: after a successful run, finds
    // the data folder and makes it the one the reader uses.
    FirstStartWindow(QString builder, const QStringList& lookedIn, std::function<bool()> dataReady,
                     QWidget* parent = nullptr);
    ~FirstStartWindow() override;

    [[nodiscard]] State CurrentState() const { return state_; }
    // What the window says of the last run's failure; empty before one.
    [[nodiscard]] QString FailureText() const;
    [[nodiscard]] int ProgressValue() const;

    // The two buttons' paths: start (or retry) and cancel (stops a run, else
    // closes the window).
    void StartBuilder();
    void Cancel();

    // The progress bar's steps: one per stage.
    static constexpr int kSteps = 3;

protected:
    void reject() override;

private:
    void ReadOutput();
    void Finished(int exitCode, QProcess::ExitStatus status);
    void FailedToStart(QProcess::ProcessError error);
    void ShowStage(BuilderStage stage);
    void Fail(const QString& text);
    void StopBuilder();

    QString builder_;
    std::function<bool()> dataReady_;
    QProcess* process_ = nullptr;
    BuilderOutput output_;
    State state_ = State::Waiting;
    bool cancelled_ = false;

    QLabel* stageLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPlainTextEdit* failure_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace velmira
