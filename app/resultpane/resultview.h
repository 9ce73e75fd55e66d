// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A read-only result pane: wrapping lines in black (0, 0, 0) or blue (0, 0, 255)
// that a person can select and copy with the mouse and with the keyboard
// (arrows, Shift+arrows, Ctrl+A, Ctrl+C), and enlarge with Ctrl+plus, Ctrl+minus,
// Ctrl+0 and Ctrl+wheel.
//
// The pane keeps the command's lines as they came, in one buffer, and lays out
// only the lines it shows; the scroll bar's range counts every line's rows,
// estimated from the font's advances until a line is shown and laid out
// exactly. A screen reader reads it through its own text interface, row by row.
//
// A command's lines go into one batch (ResultView::Batch); the batch is closed
// also when the command fails, and the lines appended before the failure stay.

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/result.h"

class QMenu;
class QTextLayout;

namespace velmira {

class ResultView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ResultView(QWidget* parent = nullptr);
    ~ResultView() override;

    // The pane the lookups write to; it refuses lines beyond kPaneCapacity.
    BoundedPane& Pane() { return pane_; }

    // One command's appends. Nesting is allowed; the outermost ends the batch.
    class Batch {
    public:
        explicit Batch(ResultView& view);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ResultView& view_;
    };

    // Shows what the open batch has appended so far, before something (a
    // message box) lets the window repaint while the command still runs.
    void Flush();

    static QColor ColourOf(LineColour colour, const QColor& paneDefault);

    // Every line the pane holds, in order, with its colour. Built when asked.
    const std::vector<ResultLine>& Lines() const;
    int LineCount() const { return static_cast<int>(starts_.size()); }
    // A line's text and the colour it is drawn in.
    QString LineText(int index) const;
    QColor ShownColour(int index) const;
    // Selects the whole line and scrolls it into view.
    void SelectLine(int index);

    // The whole text, each line followed by a newline, as a copy gives it.
    QString toPlainText() const;
    QString selectedText() const;
    bool isReadOnly() const { return true; }
    void selectAll();
    void copy() const;

    // The text as a screen reader reads it: offsets count characters of
    // toPlainText(); rectangles and points are in viewport coordinates.
    int CharacterCount() const { return static_cast<int>(text_.size()); }
    QString Text(int start, int end) const;
    int CursorPosition() const { return position_; }
    int Anchor() const { return anchor_; }
    // Puts the caret at position with the selection reaching back to anchor.
    void SetSelection(int anchor, int position);
    std::pair<int, int> SelectionRange() const;
    // The visual row holding offset: its first offset and the offset after it
    // (the line's newline belongs to the line's last row).
    std::pair<int, int> RowAt(int offset) const;
    // The index of the line holding offset.
    int LineOf(int offset) const;
    // The logical line holding offset, with its newline.
    std::pair<int, int> LineRangeAt(int offset) const;
    QRect CharacterRect(int offset) const;
    int OffsetAt(const QPoint& point) const;
    void EnsureVisible(int offset);

    // Text size in percent of the pane's font, kMinZoom to kMaxZoom.
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    void ZoomIn();
    void ZoomOut();
    void ResetZoom() { SetZoom(100); }
    static constexpr int kMinZoom = 100;
    static constexpr int kMaxZoom = 300;

    // The pane's context menu: "Kopyala" and "Tümünü Seç"; ExtendContextMenu
    // lets the window add its own entries before it shows. The caller owns it.
    QMenu* CreateContextMenu();

signals:
    void ExtendContextMenu(QMenu* menu);
    void ZoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    class ViewPane : public BoundedPane {
    public:
        explicit ViewPane(ResultView& view) : view_(view) {}

    protected:
        void DoClear() override;
        void DoAppend(const ResultLine& line) override;

    private:
        ResultView& view_;
    };

    void BeginBatch();
    void EndBatch();
    void AppendLine(const ResultLine& line);
    void ClearLines();
    void TextChanged();

    // Layout.
    QFont ShownFont() const;
    void ResetLayout();
    void PrepareMetrics() const;
    int LayoutWidth() const;
    int LineStart(int index) const;
    int LineEnd(int index) const; // the offset of its newline
    int EstimatedRows(int index) const;
    int Rows(int index) const;
    void SetRows(int index, int rows) const;
    void UpdateBlocks(int upTo) const;
    long long RowsBefore(int index) const;
    long long TotalRows() const;
    int LineAtRow(long long row, long long* firstRow) const;
    QTextLayout& Layout(int index) const;
    qreal LineTop(int index) const;
    void UpdateScrollRange();
    int MoveVertically(int offset, int rows);
    int WordStart(int offset) const;
    int WordEnd(int offset) const;
    void MoveCaret(int position, bool keepAnchor);
    void Notify(int oldPosition, std::pair<int, int> oldSelection);

    ViewPane pane_;
    std::string text_;                  // each line's bytes, then a newline
    std::vector<std::uint32_t> starts_; // each line's first offset
    std::vector<std::uint8_t> colours_; // each line's LineColour
    mutable std::vector<ResultLine> lines_;
    mutable bool linesValid_ = true;

    // Rows per line at the current width and font: 0 when not yet known, 255
    // when the line's count is kept in manyRows_.
    mutable std::vector<std::uint8_t> rows_;
    mutable std::unordered_map<int, int> manyRows_;
    mutable std::vector<long long> blockRows_; // rows before each block of kBlock lines
    mutable int validBlocks_ = 0;
    static constexpr int kBlock = 64;
    mutable std::array<qreal, 256> advance_{};
    mutable qreal maxAdvance_ = 0;
    mutable qreal rowHeight_ = 1;
    mutable bool metricsReady_ = false;
    // The exact layouts of the lines shown last, most recent first.
    mutable std::list<std::pair<int, std::unique_ptr<QTextLayout>>> layouts_;
    mutable std::unordered_map<int, std::list<std::pair<int, std::unique_ptr<QTextLayout>>>::iterator> layoutOf_;
    mutable bool rowsCorrected_ = false;

    int anchor_ = 0;
    int position_ = 0;
    qreal desiredX_ = -1;
    bool selecting_ = false;
    int zoom_ = 100;
    int batchDepth_ = 0;
    bool changed_ = false;
};

// Ctrl+plus (and Ctrl+=), Ctrl+minus and Ctrl+0 anywhere in the window zoom
// its pane.
void AddZoomKeys(QWidget& window, ResultView& pane);

} // namespace velmira
