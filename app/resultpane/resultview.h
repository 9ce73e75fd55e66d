// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A read-only result pane: wrapping lines in black (0, 0, 0) or blue (0, 0, 255)
// that a person can select and copy with the mouse and with the keyboard
// (arrows, Shift+arrows, Ctrl+A, Ctrl+C), and enlarge with Ctrl+plus, Ctrl+minus,
// Ctrl+0 and Ctrl+wheel. Its context menu opens under the pointer, or at the
// caret with the Menu key and Shift+F10.
//
// The pane keeps the command's lines as they came (ResultText) and lays out
// only the lines it shows (ResultLayout); the scroll bar's range counts every
// line's rows, estimated from the font's advances until a line is shown and
// laid out exactly. The view itself holds the caret, the selection and the
// zoom. A screen reader reads it through its own text interface, row by row.
//
// A command's lines go into one batch (ResultView::Batch); the batch is closed
// also when the command fails, and the lines appended before the failure stay.

#include <QAbstractScrollArea>
#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

#include "app/resultpane/displaytoggles.h"
#include "app/resultpane/resultlayout.h"
#include "app/resultpane/resulttext.h"
#include "core/arabictext.h"
#include "core/result.h"

class QKeyEvent;
class QMenu;

namespace velmira {

class ResultView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ResultView(QWidget* parent = nullptr);
    ~ResultView() override;

    // The pane the lookups write to; it refuses lines beyond kPaneCapacity.
    BoundedPane& Pane() { return pane_; }
    // The lines as they came, with their offsets: what the accessible text and
    // the export read.
    const ResultText& Content() const { return text_; }
    // Marks of what a command matched are drawn while HighlightMatches is on,
    // and always after a command that set this (the detailed search) until
    // the pane is next cleared.
    void SetMarksAlwaysShown(bool always);
    bool MarksAlwaysShown() const { return marksAlwaysShown_; }
    bool MarksShown() const { return layout_.MarksShown(); }
    // What is marked, as drawn: in a line, and in the Arabic shown above it.
    MarkSpans MarksOf(int index) const { return layout_.LineMarks(index); }
    MarkSpans ArabicMarksOf(int index) const { return layout_.ArabicMarks(index); }

    // What the pane shows beside the lines.
    DisplayToggles& Toggles() { return toggles_; }
    const DisplayToggles& Toggles() const { return toggles_; }

    // The Arabic text toggle switched on shows each verse's Arabic above its
    // line, in the family this finds (by default the first of
    // kArabicFamilies installed); with no family, or no Arabic in the data
    // folder, a message box says so and the toggle goes off again.
    void FindArabicFamilyWith(std::function<QString()> find) { findArabicFamily_ = std::move(find); }
    // Whether the Arabic is shown now, and a line's Arabic paragraph (empty
    // when it has none).
    bool ShowsArabic() const { return layout_.ShowsArabic(); }
    QString ArabicOf(int index) const { return layout_.ArabicParagraph(index); }
    QFont ArabicFont() const { return layout_.ArabicFont(); }

    // With the Arabic shown and "Arapça metni okut" on, a screen reader's text
    // holds each line's Arabic paragraph, and a newline, before the line: its
    // offsets ("spoken" offsets) then differ from the text's. Off, they are the
    // same and the text is read as the commands wrote it.
    bool SpeaksArabic() const { return ShowsArabic() && toggles_.IsOn(DisplayToggle::ArabicSpoken); }
    int SpokenCount() const;
    int ToSpoken(int offset) const;
    // Where a spoken offset falls: in a line's text (its offset there), or in
    // the Arabic paragraph above a line (the line, and the place in the
    // paragraph, its newline last).
    struct SpokenPlace {
        int line = 0;
        int inArabic = -1; // -1: in the line's text
        int offset = 0;    // the text's offset; the line's start for the Arabic
    };
    SpokenPlace FromSpoken(int spoken) const;
    // The spoken offset where the Arabic above a line begins, and its length
    // with its newline (0 for none).
    std::pair<int, int> SpokenArabic(int index) const;
    QString SpokenText(int start, int end) const;
    // The Arabic's rows and places as drawn, for a screen reader: the row of
    // the paragraph holding a place in it, as [start, end) within the
    // paragraph; a character's rectangle; the place under a point, or -1 with
    // line set to -1 when the point is on no Arabic.
    std::pair<int, int> ArabicRowAt(int index, int inArabic) const;
    QRect ArabicCharacterRect(int index, int inArabic) const;
    int ArabicPlaceAt(const QPoint& point, int* line) const;
    // With the Arabic spoken, the caret walks its rows too, so that a reader
    // moving by lines hears them: Up and Down (and the page keys) step through
    // a paragraph's rows between the lines' rows, Left and Right through its
    // characters. In the Arabic, CursorPosition() is the line's start, which
    // is what the selection, a copy and the keys that leave it take; the
    // caret's place in the paragraph is the spoken caret's.
    int SpokenCaret() const;
    // Puts the caret at a spoken offset, in the Arabic or in the text.
    void SetSpokenCaret(int spoken);
    // The caret's place in the Arabic paragraph above its line, or -1.
    int CaretInArabic() const;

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

    // Every line the pane holds, in order, with its colour, copied.
    std::vector<ResultLine> Lines() const { return text_.Lines(); }
    int LineCount() const { return text_.LineCount(); }
    // A line's text and the colour it is drawn in.
    QString LineText(int index) const { return text_.LineText(index); }
    QColor ShownColour(int index) const;
    // Selects the whole line and scrolls it into view.
    void SelectLine(int index);
    // Scrolls so that the line stands whole in the upper third of the pane
    // (its top at the top when it is taller than that), as far as the text
    // lets the pane scroll.
    void ShowLineInUpperThird(int index);

    // The whole text, each line followed by a newline, as a copy gives it.
    QString toPlainText() const { return text_.PlainText(); }
    QString selectedText() const;
    bool isReadOnly() const { return true; }
    void selectAll();
    void copy() const;

    // The text as a screen reader reads it: offsets count characters of
    // toPlainText(); rectangles and points are in viewport coordinates.
    int CharacterCount() const { return text_.CharacterCount(); }
    QString Text(int start, int end) const { return text_.Text(start, end); }
    int CursorPosition() const { return position_; }
    int Anchor() const { return anchor_; }
    // Puts the caret at position with the selection reaching back to anchor.
    void SetSelection(int anchor, int position);
    std::pair<int, int> SelectionRange() const;
    bool HasSelection() const { return anchor_ != position_; }
    // The visual row holding offset: its first offset and the offset after it
    // (the line's newline belongs to the line's last row).
    std::pair<int, int> RowAt(int offset) const;
    // The index of the line holding offset.
    int LineOf(int offset) const { return text_.LineOf(offset); }
    // The logical line holding offset, with its newline.
    std::pair<int, int> LineRangeAt(int offset) const { return text_.LineRangeAt(offset); }
    QRect CharacterRect(int offset) const;
    int OffsetAt(const QPoint& point) const;
    void EnsureVisible(int offset);

    // Following what a line names. isLink says whether the offset lies on a
    // link, where the pointer shows a hand; open follows what lies at the
    // offset and says whether it did. Return and Enter (at the selection's
    // start, or the caret) and a double-click ask open first and do what
    // they did before when it did not.
    void SetFollow(std::function<bool(int offset)> isLink, std::function<bool(int offset)> open);
    // The offset Return and Enter follow.
    int FollowOffset() const;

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
    // Opens the context menu at the caret, its first entry that can be chosen
    // current, as the Menu key and Shift+F10 do. Once open, it is not opened
    // again.
    void ShowContextMenuAtCaret();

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

    public:
        void MarkLastLine(std::size_t begin, std::size_t end) override;
        void MarkLastLineArabic(std::size_t begin, std::size_t end) override;

    private:
        ResultView& view_;
    };

    void BeginBatch();
    void EndBatch();
    void AppendLine(const ResultLine& line);
    void ClearLines();
    void TextChanged();
    void UpdateMarksShown();

    void ArabicToggled(bool on);
    // Where the pane's top stands in its lines: the line there, the top of
    // that line's Turkish rows (below its Arabic) in the lines' rows, and how
    // far below that the pane's top is (less than 0 within the Arabic).
    struct TopPlace {
        int line = 0;
        qreal textTop = 0;
        qreal inText = 0;
        int scroll = 0;
    };
    TopPlace PlaceOfTop();
    // After the Arabic was switched on or off: the Turkish row read at the
    // top stays where it was, pixel for pixel; from a line's start or its
    // Arabic, the line stands at the top from its start.
    void KeepTurkishAtTop(const TopPlace& top);
    // Around a change of the rows' wrapping (the zoom, the marks): the row
    // that held the text at the top is then at the top; a line shown from
    // its start still is.
    void KeepTextAtTop(const std::function<void()>& change);
    // Scrolls to scrollFor(the rows before line), with the line laid out
    // exactly, and those that show above it in the margin and below it on
    // the page: painting them finds no estimate to correct that would move
    // the line, and the scroll range's end stands as drawn.
    void ScrollToLine(int line, const std::function<qreal(long long lineRow)>& scrollFor);
    // The spoken text changed as a whole (the Arabic shown or spoken).
    void SpokenTextChanged();
    void BuildSpoken() const;
    mutable std::vector<int> spokenBefore_; // Arabic characters before each line's text, its own included
    mutable bool spokenValid_ = false;

    QFont ShownFont() const;
    int LayoutWidth() const;
    qreal LineTop(int index) const;
    void UpdateScrollRange();
    // The last place the keys put the caret: before the last line's newline.
    int LastCaret() const;
    // Where the caret stands: a text offset, and a place in the Arabic above
    // the offset's line (-1: in the text).
    struct Caret {
        int offset = 0;
        int inArabic = -1;
    };
    Caret MoveVertically(int rows);
    // The rows of a line's Arabic the caret walks: none unless it is spoken.
    int ArabicLines(int index) const;
    // Scrolls a rectangle of the viewport into view.
    void EnsureRectVisible(const QRect& rect);
    // The caret one character on in the spoken text (step -1 or 1).
    Caret MoveSpoken(int step) const;
    // The caret moved, keeping or not the anchor; a place in the Arabic only
    // while the Arabic is spoken.
    void MoveCaretTo(Caret caret, bool keepAnchor);
    int WordStart(int offset) const;
    int WordEnd(int offset) const;
    void MoveCaret(int position, bool keepAnchor);
    // current: the first entry that can be chosen is made current, so that a
    // reader speaks it.
    void ShowContextMenu(const QPoint& globalPos, bool current);
    // oldCaret: the spoken caret before the change.
    void Notify(int oldCaret, std::pair<int, int> oldSelection);
    // The link hand over a link, the text beam elsewhere.
    void ShowPointerAt(const QPoint& point);

    ViewPane pane_;
    ResultText text_;
    DisplayToggles toggles_;
    ArabicText arabic_;
    std::function<QString()> findArabicFamily_;
    // Filled as lines are shown and measured, also by the const questions a
    // screen reader asks (where a character is, which offset is at a point).
    mutable ResultLayout layout_{text_};

    int anchor_ = 0;
    int position_ = 0;
    int arabicCaret_ = -1; // the caret's place in the Arabic above position_'s line, or -1
    qreal desiredX_ = -1;
    bool selecting_ = false;
    // Set while a click on a verse's Arabic moves the caret to its line.
    bool keepPage_ = false;
    int zoom_ = 100;
    int batchDepth_ = 0;
    bool changed_ = false;
    bool marksAlwaysShown_ = false;
    QPointer<QMenu> menu_;
    std::function<bool(int)> isLink_;
    std::function<bool(int)> open_;
};

// The keys that zoom a pane, in the pane and anywhere in its window.
struct ZoomKey {
    QList<QKeySequence> keys;
    void (ResultView::*zoom)();
};
[[nodiscard]] const std::vector<ZoomKey>& ZoomKeys();

// Ctrl+plus (and Ctrl+=), Ctrl+minus and Ctrl+0 anywhere in the window zoom
// its pane.
void AddZoomKeys(QWidget& window, ResultView& pane);

} // namespace velmira
