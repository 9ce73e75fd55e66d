// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chartaccessible.h"

#include <QPointer>

#include "app/chart/chartview.h"
#include "core/language.h"

namespace velmira {
namespace {

// Presents a ChartView to a screen reader as a table whose headers and cells are made when first
// asked for. The table registers each with Qt and keeps its id in cells_, so that asking again
// gives the same object, and deletes them when it goes itself. Cells store a position, not words:
// text and state are read from the view at every call, so they follow the current bar. Cells find
// their table by asking Qt for the view's interface. Rows and columns count from 0 but suras from
// 1, hence the steps of one between them.
ChartAccessible* TableOf(ChartView* view)
{
    return view ? dynamic_cast<ChartAccessible*>(QAccessible::queryAccessibleInterface(view)) : nullptr;
}

// What the cell of a sura's column says.
QString CellText(const ChartView& view, int sura, int column)
{
    switch (column) {
    case 0:
        return QString::number(sura);
    case 1:
        return view.Name(sura);
    default:
        return QString::number(view.Counts().Count(sura));
    }
}

// A column's header over the cells.
class HeaderCell : public QAccessibleInterface {
public:
    HeaderCell(ChartView* view, int column) : view_(view), column_(column) {}

    // The QPointer turns null when the view is destroyed, so a header that a reader still holds
    // reports itself invalid instead of reaching into a dead widget.
    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return TableOf(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? ChartColumnHeader(column_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Headers are not drawn in the chart, so they have no place on the screen.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        return state;
    }

private:
    QPointer<ChartView> view_;
    int column_;
};

// One cell: a sura's number, name or count.
class ChartCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ChartCell(ChartView* view, int row, int column) : view_(view), row_(row), column_(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as void*, so it must already point at the table cell base: with two
        // base classes that part has an address of its own, and a plain "this" would be read as
        // the wrong type.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return TableOf(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!view_ || t != QAccessible::Name)
            return {};
        return CellText(*view_, row_ + 1, column_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!view_)
            return {};
        // The three cells of a row share one rectangle, the full height of the sura's column in
        // the picture, so even a sura with no bar has a place on the screen.
        const QRect column = view_->Picture().Column(row_ + 1).toAlignedRect();
        return QRect(view_->mapToGlobal(column.topLeft()), column.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!view_) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        const bool current = view_->Current() == row_ + 1;
        state.selected = current;
        // Just the first cell of the current row claims the focus, the same one that focusChild
        // returns and NotifyChartRow announces; otherwise three cells would claim it at once.
        state.focused = current && column_ == 0 && view_->hasFocus();
        state.invisible = !view_->isVisible();
        return state;
    }

    // QAccessibleTableCellInterface.
    bool isSelected() const override { return view_ && view_->Current() == row_ + 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        ChartAccessible* table = TableOf(view_);
        return table ? QList<QAccessibleInterface*>{table->Header(column_)} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return TableOf(view_); }

private:
    QPointer<ChartView> view_;
    int row_;
    int column_;
};

} // namespace

QString ChartColumnHeader(int column)
{
    switch (column) {
    case 0:
        return QString::fromStdString(WindowText("Sura"));
    case 1:
        return QString::fromStdString(WindowText("Name"));
    case 2:
        return QString::fromStdString(WindowText("Verses"));
    default:
        return {};
    }
}

QAccessibleInterface* ChartInterface(QObject* object)
{
    if (auto* view = qobject_cast<ChartView*>(object))
        return new ChartAccessible(view);
    return nullptr;
}

void InstallChartAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) { return ChartInterface(object); });
        return true;
    }();
    (void)installed;
}

ChartAccessible::ChartAccessible(ChartView* view) : QAccessibleWidget(view, QAccessible::Table) {}

ChartAccessible::~ChartAccessible()
{
    // The headers and cells have no QObject whose end would make Qt drop them, so the table that
    // registered them has to delete them.
    for (const QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

void* ChartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Cast to the table base before it becomes void*, for the same reason as in ChartCell.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

ChartView* ChartAccessible::View() const
{
    return static_cast<ChartView*>(widget());
}

QString ChartAccessible::text(QAccessible::Text t) const
{
    return QAccessibleWidget::text(t);
}

int ChartAccessible::rowCount() const
{
    return kSuraCount;
}

QAccessibleInterface* ChartAccessible::Header(int column) const
{
    if (column < 0 || column >= kChartColumns)
        return nullptr;
    // Headers share the hash with the cells. Columns 0, 1 and 2 get the keys -1, -2 and -3, while
    // cell keys start at 0, so the two cannot collide.
    const int key = -1 - column;
    if (const auto found = cells_.constFind(key); found != cells_.constEnd())
        return QAccessible::accessibleInterface(found.value());
    auto* header = new HeaderCell(View(), column);
    // Registering hands the interface to Qt's cache and yields the id by which later calls and the
    // destructor reach it.
    cells_.insert(key, QAccessible::registerAccessibleInterface(header));
    return header;
}

QAccessibleInterface* ChartAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= kChartColumns)
        return nullptr;
    // Unique as long as the column is below kChartColumns, which the check above ensures: row 1,
    // column 2 (the count of sura 2) gets 1 * 3 + 2 = 5.
    const int key = row * kChartColumns + column;
    if (const auto found = cells_.constFind(key); found != cells_.constEnd())
        return QAccessible::accessibleInterface(found.value());
    auto* cell = new ChartCell(View(), row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* ChartAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < kChartColumns)
        return Header(index);
    // Past the headers the cells run row by row: child 7 becomes 4, which is row 1, column 1, the
    // name of sura 2.
    index -= kChartColumns;
    return cellAt(index / kChartColumns, index % kChartColumns);
}

int ChartAccessible::childCount() const
{
    // With 114 suras this is 3 + 114 * 3 = 345.
    return kChartColumns + rowCount() * kChartColumns;
}

// The reverse of child(), and the two must keep the same order: the cell at row 1, column 1 gives
// 3 + 1 * 3 + 1 = 7.
int ChartAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    for (int column = 0; column < kChartColumns; ++column) {
        // Comparing pointers works because Header returns the cached object for a column; one not
        // asked for before is made here.
        if (Header(column) == child)
            return column;
    }
    const auto* cell = dynamic_cast<const ChartCell*>(child);
    // A cell of another chart has a different table and is no child of this one.
    if (!cell || cell->table() != this)
        return -1;
    return kChartColumns + cell->rowIndex() * kChartColumns + cell->columnIndex();
}

QAccessibleInterface* ChartAccessible::childAt(int x, int y) const
{
    // The reader gives screen coordinates, the picture works in the view's own. SuraAt answers 0
    // outside the plot, which gives no child.
    const int sura = View()->Picture().SuraAt(View()->mapFromGlobal(QPoint(x, y)));
    // The cells of a row cover the same area, so a point cannot tell them apart; the first stands
    // for the row.
    return sura > 0 ? cellAt(sura - 1, 0) : nullptr;
}

QAccessibleInterface* ChartAccessible::focusChild() const
{
    return View()->hasFocus() ? cellAt(View()->Current() - 1, 0) : nullptr;
}

QString ChartAccessible::rowDescription(int row) const
{
    return View()->BarText(row + 1);
}

int ChartAccessible::selectedCellCount() const
{
    // One bar is current at any time, so the selection is one whole row, which is also why nothing
    // can be unselected.
    return kChartColumns;
}

QList<QAccessibleInterface*> ChartAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (int column = 0; column < kChartColumns; ++column)
        cells << cellAt(View()->Current() - 1, column);
    return cells;
}

QList<int> ChartAccessible::selectedRows() const
{
    return {View()->Current() - 1};
}

bool ChartAccessible::isRowSelected(int row) const
{
    return row == View()->Current() - 1;
}

bool ChartAccessible::selectRow(int row)
{
    // SetCurrent would clamp a bad row to the first or last sura; checking here makes the call
    // fail and leaves the current bar alone.
    if (row < 0 || row >= rowCount())
        return false;
    View()->SetCurrent(row + 1);
    return true;
}

void NotifyChartRow(ChartView* view, int sura)
{
    // With no accessibility client listening, there is no need to make the table and its cells.
    if (!QAccessible::isActive())
        return;
    ChartAccessible* table = TableOf(view);
    if (!table)
        return;
    // cellAt gives null for a sura outside the table, and then no event is sent.
    if (QAccessibleInterface* cell = table->cellAt(sura - 1, 0)) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace velmira
