// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/firststart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace velmira {
namespace {

// Finds the data builder and runs it as a child process behind a dialog. StartBuilder sets state_
// to Running; ReadOutput feeds the child's bytes to output_, and the furthest stage found there
// moves the bar and its label. Finished or FailedToStart ends the run, lets go of process_ and
// leads to accept, Waiting or Fail. Cancel and reject stop a running child through StopBuilder,
// which blocks for at most two waits of this length.
constexpr int kStopWaitMs = 3000;

// Counts the stages completed before this one, so Build shows 2 of 3; the full bar is set in
// Finished, once the data folder is found.
int StepOf(BuilderStage stage)
{
    switch (stage) {
    case BuilderStage::None:
        return 0;
    case BuilderStage::Fetch:
        return 0;
    case BuilderStage::Check:
        return 1;
    case BuilderStage::Build:
        return 2;
    }
    return 0;
}

QString TextOf(BuilderStage stage)
{
    switch (stage) {
    case BuilderStage::None:
        return QStringLiteral("Başlatılıyor…");
    case BuilderStage::Fetch:
        return QStringLiteral("Meal indiriliyor…");
    case BuilderStage::Check:
        return QStringLiteral("İndirilen dosya denetleniyor…");
    case BuilderStage::Build:
        return QStringLiteral("Veri klasörü kuruluyor…");
    }
    return {};
}

} // namespace

QString FindDataBuilder()
{
    const QString overridden = qEnvironmentVariable("VELMIRA_DATA_COMMAND");
    // The override is taken as it stands; a command that cannot run is reported by FailedToStart.
    if (!overridden.isEmpty())
        return overridden;
    const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("velmira-data")));
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    // Gives an empty string when the PATH has no such program, which StartBuilder turns into a
    // message.
    return QStandardPaths::findExecutable(QStringLiteral("velmira-data"));
}

FirstStartWindow::FirstStartWindow(QString builder, const QStringList& lookedIn, std::function<bool()> dataReady,
                                   QWidget* parent)
    : QDialog(parent), builder_(std::move(builder)), dataReady_(std::move(dataReady))
{
    setWindowTitle(QStringLiteral("Velmira"));
    setObjectName(QStringLiteral("firstStart"));
    auto* layout = new QVBoxLayout(this);

    QString folders;
    // The label shows rich text, so a folder name with < or & must be escaped to appear as
    // written.
    for (const QString& folder : lookedIn)
        folders += QStringLiteral("<br>&nbsp;&nbsp;") + folder.toHtmlEscaped();
    auto* intro = new QLabel(this);
    intro->setObjectName(QStringLiteral("intro"));
    // Broken by hand: a wrapping label in a dialog is often given too little height.
    intro->setTextFormat(Qt::RichText);
    intro->setText(QStringLiteral("<b>Velmira'nın veri klasörü bulunamadı.</b><br>Aranan yerler:") + folders
                   + QStringLiteral("<br><br>Meal bu kullanıcı için bir kez hazırlanır: velmira-data çeviriyi<br>"
                                    "indirir, denetler ve veri klasörünü kurar. İnternet bağlantısı gerekir."));
    layout->addWidget(intro);

    stageLabel_ = new QLabel(this);
    stageLabel_->setObjectName(QStringLiteral("stage"));
    layout->addWidget(stageLabel_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, kSteps);
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("%v / %m"));
    progress_->setAccessibleName(QStringLiteral("Hazırlık"));
    layout->addWidget(progress_);

    // The builder's lines can be long (npm's): a box that wraps and scrolls.
    failure_ = new QPlainTextEdit(this);
    failure_->setObjectName(QStringLiteral("failure"));
    failure_->setReadOnly(true);
    failure_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Seven lines hold Fail's own sentence and the six lines output_ keeps by default; wrapped or
    // longer text scrolls.
    failure_->setFixedHeight(failure_->fontMetrics().lineSpacing() * 7 + 2 * failure_->frameWidth() + 8);
    failure_->setAccessibleName(QStringLiteral("Hata"));
    failure_->hide();
    layout->addWidget(failure_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    start_ = new QPushButton(QStringLiteral("Hazırla"), this);
    start_->setObjectName(QStringLiteral("start"));
    start_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("İptal"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(start_, &QPushButton::clicked, this, &FirstStartWindow::StartBuilder);
    connect(cancel_, &QPushButton::clicked, this, &FirstStartWindow::Cancel);

    setMinimumWidth(460);
    start_->setFocus();
}

// The signals are cut before the stop, because waiting for the child emits finished, and Finished
// would then act on a window being destroyed.
FirstStartWindow::~FirstStartWindow()
{
    if (process_) {
        process_->disconnect(this);
        StopBuilder();
    }
}

QString FirstStartWindow::FailureText() const
{
    return state_ == State::Failed ? failure_->toPlainText() : QString();
}

int FirstStartWindow::ProgressValue() const
{
    return progress_->value();
}

void FirstStartWindow::StartBuilder()
{
    if (state_ == State::Running)
        return;
    failure_->hide();
    failure_->clear();
    // Comes before the check for an empty builder: Fail appends the kept lines, and those of an
    // earlier run would show up under the new message.
    output_.Reset();
    progress_->setValue(0);
    if (builder_.isEmpty()) {
        Fail(QStringLiteral("velmira-data bulunamadı: ne Velmira'nın yanında ne de PATH üzerinde var. "
                            "velmira paketini yeniden kurun."));
        return;
    }
    // Must be set before start(): Finished and FailedToStart ignore signals in any other state,
    // and a failed start may be signalled before start() returns.
    state_ = State::Running;
    cancelled_ = false;
    start_->setEnabled(false);
    ShowStage(BuilderStage::None);

    process_ = new QProcess(this);
    // Its messages and npm's go to either stream; the window shows the last ones.
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // Nothing to answer: a builder that asks gets end of input at once.
    process_->setStandardInputFile(QProcess::nullDevice());
    connect(process_, &QProcess::readyRead, this, &FirstStartWindow::ReadOutput);
    connect(process_, &QProcess::finished, this, &FirstStartWindow::Finished);
    connect(process_, &QProcess::errorOccurred, this, &FirstStartWindow::FailedToStart);
    process_->start(builder_, QStringList());
}

void FirstStartWindow::Cancel()
{
    if (state_ != State::Running) {
        reject();
        return;
    }
    // Set before the stop, since Finished can run inside StopBuilder's wait and reads this flag.
    // The window stays open, ready for another start.
    cancelled_ = true;
    StopBuilder();
}

// Escape and the window's close button come here too, so a running builder is stopped before the
// dialog closes.
void FirstStartWindow::reject()
{
    cancelled_ = true;
    StopBuilder();
    QDialog::reject();
}

void FirstStartWindow::StopBuilder()
{
    if (!process_ || process_->state() == QProcess::NotRunning)
        return;
    // A polite stop first, so that the builder removes its half-built folder.
    process_->terminate();
    // Once this returns true, Finished may already have run and set process_ to null, so process_
    // is touched again only after a timeout.
    if (!process_->waitForFinished(kStopWaitMs)) {
        process_->kill();
        process_->waitForFinished(kStopWaitMs);
    }
}

void FirstStartWindow::ReadOutput()
{
    const QByteArray bytes = process_->readAll();
    // Add returns the furthest stage of the run, so a later line that names an earlier stage does
    // not move the bar back.
    ShowStage(output_.Add(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

void FirstStartWindow::ShowStage(BuilderStage stage)
{
    progress_->setValue(StepOf(stage));
    stageLabel_->setText(TextOf(stage));
}

void FirstStartWindow::Finished(int exitCode, QProcess::ExitStatus status)
{
    if (state_ != State::Running)
        return;
    // Reads what is still buffered before process_ is let go, so that the builder's last words
    // reach Fail.
    ReadOutput();
    // Deleted later because this slot runs inside a signal of process_ itself, perhaps with
    // StopBuilder's wait still on the stack.
    process_->deleteLater();
    process_ = nullptr;
    state_ = State::Waiting;
    start_->setEnabled(true);
    // Checked before the exit status, so a builder that was stopped on request is not shown as a
    // failure.
    if (cancelled_) {
        progress_->setValue(0);
        stageLabel_->setText(QStringLiteral("Hazırlık durduruldu."));
        return;
    }
    if (status == QProcess::NormalExit && exitCode == 0) {
        // Exit code 0 alone is not enough: the folder must be found as well. An empty dataReady_
        // counts as not found, as calling it would throw.
        if (dataReady_ && dataReady_()) {
            progress_->setValue(kSteps);
            stageLabel_->setText(QStringLiteral("Hazır."));
            accept();
            return;
        }
        Fail(QStringLiteral("velmira-data bitti, ama veri klasörü yine bulunamadı."));
        return;
    }
    Fail(QStringLiteral("velmira-data başarısız oldu."));
}

void FirstStartWindow::FailedToStart(QProcess::ProcessError error)
{
    // Other errors, such as a crash, are left to Finished, which follows them; a process that
    // never started emits no finished signal, so its cleanup is done here.
    if (error != QProcess::FailedToStart || state_ != State::Running)
        return;
    // Read while process_ still points to the process; the pointer is cleared below.
    const QString reason = process_->errorString();
    process_->deleteLater();
    process_ = nullptr;
    state_ = State::Waiting;
    start_->setEnabled(true);
    Fail(QStringLiteral("velmira-data başlatılamadı: ") + reason);
}

void FirstStartWindow::Fail(const QString& text)
{
    state_ = State::Failed;
    QString shown = text;
    // The builder's own last words say why: no network, npm or python3 missing.
    for (const std::string& line : output_.LastLines())
        shown += u'\n' + QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    failure_->setPlainText(shown);
    failure_->show();
    stageLabel_->setText(QStringLiteral("Hazırlık tamamlanamadı."));
    // The same button and slot serve the retry; StartBuilder clears the old message and output.
    start_->setText(QStringLiteral("Yeniden Dene"));
    start_->setEnabled(true);
    start_->setFocus();
}

} // namespace velmira
