// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultpane/resultexport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <algorithm>

#include "app/resultpane/resultlayout.h"
#include "app/resultpane/resulttext.h"

namespace velmira {
namespace {

struct FormatInfo {
    ExportFormat format;
    const char* filter;
    const char* suffix;
};

const FormatInfo kFormats[] = {
    {ExportFormat::PlainText, "Düz metin (*.txt)", "txt"},
    {ExportFormat::Html, "Web sayfası (*.html *.htm)", "html"},
    {ExportFormat::OpenDocument, "OpenDocument metni (*.odt)", "odt"},
};

// The lines above the verses: the header and the count, when they say anything.
QStringList TopLines(const ResultPage& page)
{
    QStringList top;
    if (!page.header.isEmpty())
        top << page.header;
    if (!page.count.isEmpty())
        top << page.count;
    return top;
}

} // namespace

std::unique_ptr<QTextDocument> ResultDocument(const ResultPage& page)
{
    auto document = std::make_unique<QTextDocument>();
    // The pane's fonts are sized in screen pixels; paper and files want points.
    QFont font = page.font;
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    QTextCharFormat top;
    top.setFontWeight(QFont::Bold);
    bool first = true;
    auto paragraph = [&](const QString& text, const QTextCharFormat& format,
                         const QTextBlockFormat& block = QTextBlockFormat(),
                         const std::vector<std::pair<int, int>>& marks = {}) {
        if (!first)
            cursor.insertBlock(block, format);
        else
            cursor.setBlockFormat(block);
        first = false;
        cursor.setCharFormat(format);
        int at = 0;
        for (auto [begin, end] : marks) {
            begin = std::clamp(begin, at, static_cast<int>(text.size()));
            end = std::clamp(end, begin, static_cast<int>(text.size()));
            if (begin == end)
                continue;
            cursor.insertText(text.mid(at, begin - at), format);
            QTextCharFormat marked = format;
            marked.merge(MarkFormat());
            cursor.insertText(text.mid(begin, end - begin), marked);
            at = end;
        }
        cursor.insertText(text.mid(at), format);
    };
    QFont arabicFont = page.arabicFont;
    if (arabicFont.pixelSize() > 0)
        arabicFont.setPointSizeF(arabicFont.pixelSize() * 72.0 / 96.0);
    QTextBlockFormat rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    rightToLeft.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    const QStringList topLines = TopLines(page);
    for (const QString& line : topLines)
        paragraph(line, top);
    if (!topLines.isEmpty())
        paragraph(QString(), QTextCharFormat());
    QTextCharFormat black, blue, plain;
    black.setForeground(ColourOfLine(LineColour::Black, QColor()));
    blue.setForeground(ColourOfLine(LineColour::Blue, QColor()));
    if (page.text) {
        for (int i = 0; i < page.text->LineCount(); ++i) {
            const LineColour colour = page.text->Colour(i);
            const QTextCharFormat& format = colour == LineColour::Black  ? black
                                            : colour == LineColour::Blue ? blue
                                                                         : plain;
            if (const QString arabic = page.arabic ? page.arabic(i) : QString(); !arabic.isEmpty()) {
                QTextCharFormat inArabic = format;
                inArabic.setFont(arabicFont, QTextCharFormat::FontPropertiesSpecifiedOnly);
                paragraph(arabic, inArabic, rightToLeft,
                          page.arabicMarks ? page.arabicMarks(i) : std::vector<std::pair<int, int>>());
            }
            paragraph(page.text->LineText(i), format, QTextBlockFormat(),
                      page.marks ? page.marks(i) : std::vector<std::pair<int, int>>());
        }
    }
    cursor.endEditBlock();
    return document;
}

QString ResultPlainText(const ResultPage& page)
{
    QString text;
    const QStringList topLines = TopLines(page);
    for (const QString& line : topLines)
        text += line + u'\n';
    if (!topLines.isEmpty())
        text += u'\n';
    if (!page.text)
        return text;
    if (!page.arabic)
        return text + page.text->PlainText();
    for (int i = 0; i < page.text->LineCount(); ++i) {
        if (const QString arabic = page.arabic(i); !arabic.isEmpty())
            text += arabic + u'\n';
        text += page.text->LineText(i) + u'\n';
    }
    return text;
}

QString SaveResult(const ResultPage& page, const QString& path, ExportFormat format)
{
    // Written beside the file and renamed over it, so a failed save keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QByteArray bytes;
    if (format == ExportFormat::PlainText) {
        bytes = ResultPlainText(page).toUtf8();
    } else {
        // The writer closes its device, which a save file must not be.
        QBuffer buffer(&bytes);
        const std::unique_ptr<QTextDocument> document = ResultDocument(page);
        QTextDocumentWriter writer(&buffer, format == ExportFormat::Html ? QByteArray("HTML") : QByteArray("odf"));
        if (!writer.write(document.get())) {
            file.cancelWriting();
            return QStringLiteral("Belge biçimi yazılamadı.");
        }
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("Dosya yazılamadı.") : reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void PrintResult(const ResultPage& page, QPrinter& printer)
{
    const std::unique_ptr<QTextDocument> document = ResultDocument(page);
    document->print(&printer);
}

QStringList ExportFilters()
{
    QStringList filters;
    for (const FormatInfo& info : kFormats)
        filters << QString::fromUtf8(info.filter);
    return filters;
}

ExportFormat FormatOfFilter(const QString& filter)
{
    for (const FormatInfo& info : kFormats) {
        if (filter == QString::fromUtf8(info.filter))
            return info.format;
    }
    return ExportFormat::PlainText;
}

ExportFormat FormatForSaving(QString& path, const QString& filter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"htm")
        return ExportFormat::Html;
    for (const FormatInfo& info : kFormats) {
        if (suffix == QLatin1String(info.suffix))
            return info.format;
    }
    const ExportFormat format = FormatOfFilter(filter);
    for (const FormatInfo& info : kFormats) {
        if (info.format == format)
            path += u'.' + QLatin1String(info.suffix);
    }
    return format;
}

} // namespace velmira
