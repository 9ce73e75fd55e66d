// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultpane/resultactions.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QWidget>

#include "app/controls/keyhelp.h"
#include "app/resultpane/resultview.h"
#include "platform/messageboxes.h"
#include "platform/programfonts.h"

namespace velmira {
namespace {

// The printed page and the saved file take the pane's header as their title.
QString TitleOf(const ResultPage& page)
{
    QString title = page.header.isEmpty() ? QStringLiteral("Velmira") : page.header;
    // Also a file name: no folder separators in it.
    title.replace(u'/', u'-');
    return title;
}

} // namespace

ResultActions::ResultActions(QWidget& window, ResultView& pane, std::function<QString()> header,
                             std::function<QString()> count)
    : QObject(&window), window_(window), pane_(pane), header_(std::move(header)), count_(std::move(count))
{
    auto* print = new QShortcut(QKeySequence::Print, &window_);
    connect(print, &QShortcut::activated, this, &ResultActions::PrintWithDialog);
    auto* save = new QShortcut(QKeySequence::Save, &window_);
    connect(save, &QShortcut::activated, this, &ResultActions::SaveWithDialog);
    auto* keys = new QShortcut(QKeySequence(Qt::Key_F1), &window_);
    connect(keys, &QShortcut::activated, this, &ResultActions::ShowKeys);

    // The pane's own menu, with printing and saving after its entries.
    connect(&pane_, &ResultView::ExtendContextMenu, this, [this](QMenu* menu) {
        menu->addSeparator();
        menu->addAction(QStringLiteral("Yazdır…"), QKeySequence::Print, this, &ResultActions::PrintWithDialog);
        menu->addAction(QStringLiteral("Kaydet…"), QKeySequence::Save, this, &ResultActions::SaveWithDialog);
    });
}

ResultPage ResultActions::Page() const
{
    ResultPage page{header_(), count_(), &pane_.Content(), pane_.font()};
    if (pane_.ShowsArabic()) {
        page.arabic = [&pane = pane_](int index) { return pane.ArabicOf(index); };
        // At the pane's own size, as the Turkish: the zoom is the screen's.
        page.arabicFont = ArabicFontBeside(pane_.font(), pane_.ArabicFont().family());
    }
    // The marks as the pane draws them now.
    if (pane_.MarksShown()) {
        page.marks = [&pane = pane_](int index) { return pane.MarksOf(index); };
        if (pane_.ShowsArabic())
            page.arabicMarks = [&pane = pane_](int index) { return pane.ArabicMarksOf(index); };
    }
    return page;
}

void ResultActions::Print(QPrinter& printer) const
{
    const ResultPage page = Page();
    if (printer.docName().isEmpty())
        printer.setDocName(TitleOf(page));
    PrintResult(page, printer);
}

QString ResultActions::Save(const QString& path, ExportFormat format) const
{
    return SaveResult(Page(), path, format);
}

bool ResultActions::HasLines()
{
    if (!pane_.Lines().empty())
        return true;
    ShowUserMessage(&window_, QStringLiteral("Sonuç bölmesi boş."));
    return false;
}

void ResultActions::PrintWithDialog()
{
    if (!HasLines())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Print(printer);
}

void ResultActions::SaveWithDialog()
{
    if (!HasLines())
        return;
    const QStringList filters = ExportFilters();
    QString filter = filters.front();
    const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
    QString path = QFileDialog::getSaveFileName(&window_, QStringLiteral("Sonuçları Kaydet"),
                                                QDir(folder).filePath(TitleOf(Page()) + QStringLiteral(".txt")),
                                                filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return;
    const ExportFormat format = FormatForSaving(path, filter);
    lastFolder_ = QFileInfo(path).absolutePath();
    const QString error = Save(path, format);
    if (!error.isEmpty())
        ShowUserMessage(&window_, path + QStringLiteral(" kaydedilemedi: ") + error);
}

void ResultActions::ShowKeys()
{
    ShowKeyHelp(&window_);
}

} // namespace velmira
