// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A read-only result pane: wrapping lines in black (0, 0, 0) or blue (0, 0, 255)
// that a person can select and copy with the mouse and with Ctrl+A, Ctrl+C.
//
// A command's lines go into one edit block (ResultView::Batch), so the pane lays
// them out once; the block is closed also when the command fails, and the lines
// appended before the failure stay.

#include <QColor>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>
#include <vector>

#include "core/result.h"

namespace velmira {

class ResultView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ResultView(QWidget* parent = nullptr);

    // The pane the lookups write to; it refuses lines beyond kPaneCapacity.
    BoundedPane& Pane() { return pane_; }

    // One command's appends. Nesting is allowed; the outermost closes the block.
    class Batch {
    public:
        explicit Batch(ResultView& view);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ResultView& view_;
    };

    // Lays out what the open batch has appended so far, before something (a
    // message box) lets the window repaint while the command still runs.
    void Flush();

    static QColor ColourOf(LineColour colour, const QColor& paneDefault);

    // Every line the pane holds, in order, as appended: printing, saving and
    // opening at a verse work from these, not from the drawn text.
    const std::vector<ResultLine>& Lines() const { return lines_; }
    // Selects the whole line (counted from 0) and scrolls it into view; a line
    // the pane does not hold selects nothing.
    void SelectLine(int index);

    // Lines are held in the document's paragraphs this many at a time, each
    // ended by a line separator: the document's cost is per paragraph, and a
    // long result fills several times faster so.
    static constexpr int kLinesPerBlock = 16;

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

    ViewPane pane_;
    std::vector<ResultLine> lines_;
    QTextCursor cursor_;
    QTextCharFormat black_, blue_, default_;
    int batchDepth_ = 0;
    int linesInBlock_ = 0;
    bool changed_ = false;
};

} // namespace velmira
