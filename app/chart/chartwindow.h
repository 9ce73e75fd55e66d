// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window of a result's verses per sura: what the result is, the chart,
// the current bar's sura and count, and the buttons that save the chart as a
// PNG or SVG picture and close the window. It opens centred over the main
// window and stays beside it, so that bar after bar can be opened there.
//
// Its controls, by object name: "chartQuery" (QLabel), "chart" (ChartView),
// "chartCurrent" (QLabel), "chartSave" and "chartClose" (QPushButton), and
// "chartAnnouncer" (Announcer), which tells a reader a bar that lists nothing.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "core/suracounts.h"

class QLabel;

namespace velmira {

class Announcer;
class ChartView;

enum class ChartFormat { Png, Svg };

class ChartWindow : public QDialog {
    Q_OBJECT

public:
    // query: the header and count of the result, as the main window shows them.
    ChartWindow(const SuraCounts& counts, const QStringList& names, const QString& query, QWidget* parent);

    ChartView& View() const { return *view_; }
    // Wide enough for bars of several pixels each.
    QSize sizeHint() const override { return {780, 400}; }
    [[nodiscard]] QString Query() const { return query_; }

    // Writes the chart at its shown size; an empty string on success, else
    // why it was not written. A file inside the data folder is refused.
    [[nodiscard]] QString Save(const QString& path, ChartFormat format) const;
    // The save button's path: the file dialog, then Save.
    void SaveWithDialog();

signals:
    // The sura's listed verses are to be shown in the main window; a bar of
    // no verse is only told, below the bars and to a reader.
    void Opened(int sura);

private:
    void ShowCurrent(int sura);
    void Open(int sura);

    QString query_;
    QLabel* current_ = nullptr;
    ChartView* view_ = nullptr;
    Announcer* announcer_ = nullptr;
    QString lastFolder_;
};

// The format a file name's suffix asks for: .svg is SVG, anything else PNG.
[[nodiscard]] ChartFormat ChartFormatFor(const QString& path);

// The shown text of a result's header and count, as the window's first line.
[[nodiscard]] QString ChartSummary(const QString& header, const QString& count, const SuraCounts& counts);

} // namespace velmira
