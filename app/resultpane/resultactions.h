// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's keys for what leaves the result pane and for help: Ctrl+P
// prints through the desktop's print dialog, Ctrl+S saves through its file
// dialog, F1 lists the keys. Print and Save themselves take no dialog, so that
// tests and other callers can give them a printer or a file name directly.

#include <QObject>
#include <QString>
#include <functional>

#include "app/resultpane/resultexport.h"

class QPrinter;
class QWidget;

namespace velmira {

class ResultView;

class ResultActions : public QObject {
    Q_OBJECT

public:
    // header and count give the texts over and under the pane as shown.
    ResultActions(QWidget& window, ResultView& pane, std::function<QString()> header, std::function<QString()> count);

    [[nodiscard]] ResultPage Page() const;
    void Print(QPrinter& printer) const;
    // An empty string on success, else why the file was not written.
    [[nodiscard]] QString Save(const QString& path, ExportFormat format) const;

    // The keys' own paths: the dialogs, then Print or Save.
    void PrintWithDialog();
    void SaveWithDialog();
    void ShowKeys();

private:
    // Says so and returns false when the pane holds nothing to print or save.
    bool HasLines();

    QWidget& window_;
    ResultView& pane_;
    std::function<QString()> header_;
    std::function<QString()> count_;
    QString lastFolder_;
};

} // namespace velmira
