// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart as a control: the bars of ChartPicture, one of them current. The
// arrow keys (and Home, End) move between the bars, Return or a double-click
// on a bar opens its sura; the sura's name and count come as a tooltip under
// the pointer and, for the current bar, below the bars and to a screen
// reader, which reads the chart as a table of sura, name and verses.

#include <QStringList>
#include <QWidget>

#include "app/chart/chartpicture.h"
#include "core/suracounts.h"

namespace velmira {

class ChartView : public QWidget {
    Q_OBJECT

public:
    // names: the suras' names, sura n at n - 1.
    ChartView(const SuraCounts& counts, const QStringList& names, QWidget* parent = nullptr);

    [[nodiscard]] const SuraCounts& Counts() const { return counts_; }
    // The sura's name, or its number when the names could not be read.
    [[nodiscard]] QString Name(int sura) const;
    // "2. BAKARA: 12 ayet", what the tooltip and the line below say.
    [[nodiscard]] QString BarText(int sura) const;

    [[nodiscard]] int Current() const { return current_; }
    void SetCurrent(int sura);
    // The picture the view shows at its size, and the same at another size
    // for a file.
    [[nodiscard]] ChartPicture Picture() const { return PictureAt(size()); }
    [[nodiscard]] ChartPicture PictureAt(QSize size) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CurrentChanged(int sura);
    // Return or a double-click on a bar.
    void Opened(int sura);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Tells a screen reader the focus is on the current bar's row.
    void NotifyCurrent();

    SuraCounts counts_;
    QStringList names_;
    int current_ = 1;
};

} // namespace velmira
