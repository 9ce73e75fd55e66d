// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What leaves the result pane: a document of the header, the count and the
// pane's lines in their colours, printed or saved as plain text, HTML or
// OpenDocument text. Built from the lines the pane holds, never by running the
// command again.

#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPrinter;
class QTextDocument;

namespace velmira {

class ResultText;

// What the pane shows and what names it.
struct ResultPage {
    QString header;
    QString count;
    const ResultText* text = nullptr;
    QFont font;
    // With the Arabic shown: a line's Arabic paragraph (empty for none), put
    // before the line, right to left, in arabicFont.
    std::function<QString(int)> arabic = {};
    QFont arabicFont = {};
    // While the pane shows marks: what is marked in a line, and in its Arabic
    // paragraph, as places [begin, end) in order; drawn bold on the mark tint.
    std::function<std::vector<std::pair<int, int>>(int)> marks = {};
    std::function<std::vector<std::pair<int, int>>(int)> arabicMarks = {};
};

enum class ExportFormat { PlainText, Html, OpenDocument };

// The header and the count on top, a blank line, then one paragraph per line;
// black and blue lines keep their colour, others take the document's. A
// line's Arabic is a paragraph of its own before it, right to left and
// right-aligned, in the line's colour. Marks are bold on the mark tint, as on
// the screen; HTML and OpenDocument text keep them, plain text does not.
[[nodiscard]] std::unique_ptr<QTextDocument> ResultDocument(const ResultPage& page);

// The same as UTF-8 text with one line per line, a line's Arabic on the line
// before it.
[[nodiscard]] QString ResultPlainText(const ResultPage& page);

// Writes the page to the file; an empty string on success, else why not.
[[nodiscard]] QString SaveResult(const ResultPage& page, const QString& path, ExportFormat format);

// Prints the page on the printer as it is set up (a dialog, or a PDF file).
void PrintResult(const ResultPage& page, QPrinter& printer);

// The save dialog's file types, in its order, and the format of each.
[[nodiscard]] QStringList ExportFilters();
[[nodiscard]] ExportFormat FormatOfFilter(const QString& filter);
// The format a file name's ending asks for, or the filter's when it names none;
// the name gains the filter's ending when it has none of the three.
[[nodiscard]] ExportFormat FormatForSaving(QString& path, const QString& filter);

} // namespace velmira
