// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader sees of the chart: a table of one row a sura, in sura
// order, with the columns "Sure", "Ad" and "Ayet" (number, name, listed
// verses). Its children are the three column headers, then the cells row by
// row, as the toolkit's own tables give them; the current bar's row is where
// the focus stands.

#include <QAccessibleWidget>
#include <QHash>

namespace velmira {

class ChartView;

inline constexpr int kChartColumns = 3;

// The column headers' texts, in the user's language.
[[nodiscard]] QString ChartColumnHeader(int column);

class ChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ChartAccessible(ChartView* view);
    ~ChartAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTableInterface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override { return ChartColumnHeader(column); }
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 1; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    int columnCount() const override { return kChartColumns; }
    int rowCount() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectColumn(int) override { return false; }
    bool selectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    ChartView* View() const;
    // The header of the column (0 to 2).
    QAccessibleInterface* Header(int column) const;

private:
    // Interfaces by row * kChartColumns + column; headers at -1 - column.
    mutable QHash<int, QAccessible::Id> cells_;
};

// A ChartAccessible for a ChartView, else null.
QAccessibleInterface* ChartInterface(QObject* object);
// Makes the toolkit ask ChartInterface first; once is enough.
void InstallChartAccessibility();

// The focus is on the sura's row (a reader speaks it).
void NotifyChartRow(ChartView* view, int sura);

} // namespace velmira
