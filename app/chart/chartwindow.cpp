// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chartwindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include "app/accessibility/announcer.h"
#include "app/chart/chartview.h"
#include "core/language.h"
#include "platform/messageboxes.h"

namespace velmira {
namespace {

// Builds the dialog that charts a result's verses per sura and writes that chart to a PNG or SVG
// file. The constructor wires the chart's signals: a change of the current bar goes to
// ShowCurrent, which refreshes the line below the chart, and an opened bar goes to Open, which
// either passes the sura on through Opened or says that it has no verse. The save button runs
// SaveWithDialog, which settles path and format and hands them to Save; Save only returns the
// reason of a failure, and SaveWithDialog shows it.
QString TrText(const char* english)
{
    return QString::fromStdString(WindowText(english));
}

QString TrText(const char* english, std::initializer_list<std::string_view> arguments)
{
    return QString::fromStdString(WindowText(english, arguments));
}

// Whether path lies in the data folder the program reads, cgi-bin under the
// working directory, which nothing of ours ever writes to.
bool InDataFolder(const QString& path)
{
    // The canonical path resolves links and ".." parts, so two spellings of one folder compare
    // equal. It is empty when the folder does not exist, and then no path can lie in it.
    const QString data = QFileInfo(QDir::current().filePath(QStringLiteral("cgi-bin"))).canonicalFilePath();
    if (data.isEmpty())
        return false;
    // The file need not exist yet: its folder decides.
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    // The added slash keeps siblings out: with data "/x/cgi-bin", the folder "/x/cgi-bin/a"
    // matches and "/x/cgi-bin-old" does not.
    return !folder.isEmpty() && (folder == data || folder.startsWith(data + QLatin1Char('/')));
}

} // namespace

ChartFormat ChartFormatFor(const QString& path)
{
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? ChartFormat::Svg : ChartFormat::Png;
}

QString ChartSummary(const QString& header, const QString& count, const SuraCounts& counts)
{
    // In English, header "H", count "C" and five listed suras give "H, C, in 5 suras"; an empty
    // count drops its comma too, giving "H, in 5 suras".
    QString summary = header;
    if (!count.isEmpty())
        summary += QStringLiteral(", ") + count;
    return summary + QStringLiteral(", ") + TrText("in %1 suras", {std::to_string(counts.SurasListed())});
}

ChartWindow::ChartWindow(const SuraCounts& counts, const QStringList& names, const QString& query, QWidget* parent)
    : QDialog(parent), query_(query)
{
    setObjectName(QStringLiteral("chartWindow"));
    setWindowTitle(TrText("Verses per sura"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(query_, this);
    heading->setObjectName(QStringLiteral("chartQuery"));
    heading->setWordWrap(true);
    layout->addWidget(heading);

    view_ = new ChartView(counts, names, this);
    view_->setObjectName(QStringLiteral("chart"));
    view_->setAccessibleName(TrText("Verses per sura"));
    view_->setAccessibleDescription(query_);
    heading->setBuddy(view_);
    layout->addWidget(view_, 1);

    current_ = new QLabel(this);
    current_->setObjectName(QStringLiteral("chartCurrent"));
    layout->addWidget(current_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(TrText("Save…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("chartSave"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Return pressed on
    // another control could then click one of them.
    save->setAutoDefault(false);
    QPushButton* close = buttons->addButton(TrText("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("chartClose"));
    close->setAutoDefault(false);
    // The save button's ActionRole leads to neither accepted nor rejected, so its click is
    // connected directly; Close has RejectRole and arrives through the box's rejected signal.
    connect(save, &QPushButton::clicked, this, &ChartWindow::SaveWithDialog);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(view_, &ChartView::CurrentChanged, this, &ChartWindow::ShowCurrent);
    connect(view_, &ChartView::Opened, this, &ChartWindow::Open);
    announcer_ = new Announcer(this);
    announcer_->setObjectName(QStringLiteral("chartAnnouncer"));
    // The signals were connected after the view was built, so the line below the chart is filled
    // once by hand for the bar that is current at the start.
    ShowCurrent(view_->Current());
    view_->setFocus();
    CentreOver(*this, parent);
}

void ChartWindow::ShowCurrent(int sura)
{
    current_->setText(view_->BarText(sura));
}

void ChartWindow::Open(int sura)
{
    if (view_->Counts().Count(sura) > 0) {
        emit Opened(sura);
        return;
    }
    const QString words =
        TrText("%1. %2: no verse of the result in this sura", {std::to_string(sura), view_->Name(sura).toStdString()});
    // The words replace the bar's text until the next CurrentChanged; the announcer gets them as
    // well, since a new label text alone need not be read out.
    current_->setText(words);
    announcer_->Announce(words);
}

QString ChartWindow::Save(const QString& path, ChartFormat format) const
{
    if (InDataFolder(path))
        return TrText("the data folder is only read, never written");
    const ChartPicture picture = view_->Picture();
    const QSize size = picture.Size();
    if (format == ChartFormat::Svg) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        // With a view box equal to the size, one painter unit is one unit of the drawing, so the
        // picture's coordinates carry over unscaled.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(windowTitle());
        svg.setDescription(query_);
        QPainter painter;
        if (!painter.begin(&svg))
            return TrText("the file could not be opened for writing");
        painter.setFont(view_->font());
        picture.Paint(painter);
        // The generator writes its document when painting ends, so the file's size can be judged
        // only after this call.
        painter.end();
        // The generator says nothing of a failed write; the file does.
        if (QFileInfo(path).size() <= 0)
            return TrText("the file could not be opened for writing");
        return {};
    }
    // RGB32 has no transparency, and a new QImage starts with undefined pixels, so the result
    // relies on Paint covering the whole size.
    QImage image(size, QImage::Format_RGB32);
    {
        // The painter lives in its own block so that it has finished with the image before save
        // reads it.
        QPainter painter(&image);
        painter.setFont(view_->font());
        picture.Paint(painter);
    }
    if (!image.save(path, "PNG"))
        return TrText("the file could not be opened for writing");
    return {};
}

void ChartWindow::SaveWithDialog()
{
    const QString png = TrText("PNG picture (*.png)");
    const QString svg = TrText("SVG drawing (*.svg)");
    QString filter = png;
    const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
    QString name = windowTitle();
    // A slash in the translated title would be taken for a folder separator in the proposed path.
    name.replace(u'/', u'-');
    const QString path = QFileDialog::getSaveFileName(this, TrText("Save the chart"),
                                                      QDir(folder).filePath(name + QStringLiteral(".png")),
                                                      png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty())
        return;
    // Kept before the outcome is known, so the next dialog opens in this folder even after a
    // failed save.
    lastFolder_ = QFileInfo(path).absolutePath();
    // The name's suffix decides; without one, the filter chosen.
    ChartFormat format = filter == svg ? ChartFormat::Svg : ChartFormat::Png;
    QString file = path;
    // "a.svg" under the PNG filter is saved as SVG. "a" under the SVG filter becomes "a.svg", and
    // "a.v2" under the PNG filter becomes "a.v2.png", as "v2" is neither known suffix.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("svg") || suffix == QStringLiteral("png"))
        format = ChartFormatFor(path);
    else
        file += format == ChartFormat::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    const QString error = Save(file, format);
    if (!error.isEmpty())
        ShowUserMessage(this, TrText("%1 was not saved: %2", {file.toStdString(), error.toStdString()}));
}

} // namespace velmira
