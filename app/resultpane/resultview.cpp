// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/resultpane/resultview.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/resultpane/resultviewaccessible.h"
#include "core/language.h"
#include "platform/messageboxes.h"
#include "platform/programfonts.h"

namespace velmira {
namespace {

// Space between the text and the pane's edges, as in the toolkit's text panes.
constexpr int kMargin = 4;
// Changes of text this long are told to a screen reader without the text itself.
constexpr std::size_t kLongestToldChange = 64 * 1024;
// Percentages the zoom keys step through, kept ascending because ZoomIn and ZoomOut find their
// place by bisection. SetZoom also takes values between the steps: from 130, zooming in goes to
// 150 and zooming out to 125.
constexpr std::array<int, 8> kZoomSteps{100, 110, 125, 150, 175, 200, 250, 300};

} // namespace

ResultView::ResultView(QWidget* parent) : QAbstractScrollArea(parent), pane_(*this)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // The bar is there from the start, so its coming and going can never change the viewport's
    // width, to which the rows are wrapped. No horizontal bar is needed, as the rows are wrapped
    // to the viewport.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    // Moves without a button show where a line can be followed.
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    layout_.SetFont(ShownFont(), viewport());
    layout_.SetWidth(LayoutWidth());
    // A function, not a family name: ArabicToggled calls it each time the Arabic is switched on.
    findArabicFamily_ = InstalledArabicFamily;
    connect(&toggles_, &DisplayToggles::Changed, this, [this](DisplayToggle toggle, bool on) {
        // The Arabic shown or spoken anew: the caret is at its line's start.
        if (toggle != DisplayToggle::HighlightMatches)
            arabicCaret_ = -1;
        // Bold marks wrap the rows anew, when they are not shown anyway.
        if (toggle == DisplayToggle::HighlightMatches && !marksAlwaysShown_)
            KeepTextAtTop([this] { UpdateMarksShown(); });
        // By now the caret is back at its line's start, so what SpokenTextChanged reports from
        // here is never a place inside a paragraph that has just gone.
        if (toggle == DisplayToggle::ArabicText)
            ArabicToggled(on);
        if (toggle == DisplayToggle::ArabicSpoken && ShowsArabic())
            SpokenTextChanged();
    });
}

ResultView::~ResultView() = default;

// Brings the layout in line with the toggle. The place at the top is noted before SetArabic
// changes the rows and restored after it, in both directions, so the text being read does not
// jump. Switching on can be refused, and then the layout is left as it was.
void ResultView::ArabicToggled(bool on)
{
    // This also ends the call that a refusal causes: the toggle goes off again while the layout
    // never showed the Arabic, so there is nothing to undo.
    if (on == layout_.ShowsArabic())
        return;
    if (!on) {
        const TopPlace top = PlaceOfTop();
        layout_.SetArabic(nullptr, {});
        KeepTurkishAtTop(top);
        if (toggles_.IsOn(DisplayToggle::ArabicSpoken))
            SpokenTextChanged();
        return;
    }
    const QString family = findArabicFamily_ ? findArabicFamily_() : QString();
    std::string refusal;
    if (family.isEmpty())
        refusal = WindowText("The Arabic text cannot be shown: neither the font Amiri Quran nor Noto Naskh Arabic is "
                             "installed (Debian package fonts-hosny-amiri).");
    else if (!ArabicFolderPresent())
        refusal =
            WindowText("The Arabic text cannot be shown: the data folder holds no Arabic text (cgi-bin/arapca). Build "
                       "the data set again with velmira-data.");
    if (!refusal.empty()) {
        // Once every listener has heard it go on: each then hears it go off
        // again, last, and the box follows.
        QTimer::singleShot(0, this, [this, text = QString::fromStdString(refusal)] {
            toggles_.Set(DisplayToggle::ArabicText, false);
            ShowUserMessage(window(), text);
        });
        return;
    }
    const TopPlace top = PlaceOfTop();
    // The data folder may have been built again since the Arabic was last read.
    arabic_.Clear();
    layout_.SetArabic(&arabic_, family);
    KeepTurkishAtTop(top);
    if (toggles_.IsOn(DisplayToggle::ArabicSpoken))
        SpokenTextChanged();
}

// Notes the line at the top and how far the scroll value is past the start of its Turkish rows;
// inText is negative while the Arabic above them is at the top. With rows 20 high and scroll 250,
// a line that begins at row 10 and has 2 Arabic rows gives textTop 240 and inText 10.
ResultView::TopPlace ResultView::PlaceOfTop()
{
    TopPlace place;
    place.scroll = verticalScrollBar()->value();
    if (LineCount() == 0)
        return place;
    const qreal rowHeight = layout_.RowHeight();
    // The line under the top, laid out as painting it did (a line not yet
    // drawn may find its estimate wrong and no longer reach the top).
    long long firstRow = 0;
    // The number of rounds is bounded, as each may correct a row count and so bring another line
    // to the top. A correction left unread from before costs one round at most.
    for (int tries = 0; tries < 4; ++tries) {
        // Scroll value s puts row s / rowHeight at kMargin below the pane's edge, not at the edge
        // itself, so the margin drops out of this sum: with rows 20 high, scroll 250 gives row 12.
        place.line = layout_.LineAtRow(static_cast<long long>(std::floor(place.scroll / rowHeight)), &firstRow);
        (void)layout_.Layout(place.line);
        if (!layout_.TakeRowsCorrected())
            break;
    }
    place.textTop = static_cast<qreal>(layout_.RowsBefore(place.line) + layout_.ArabicRows(place.line)) * rowHeight;
    place.inText = place.scroll - place.textTop;
    return place;
}

// Scrolls so that the line PlaceOfTop noted is at the top again after its Arabic came or went. If
// its Turkish start was at 240 and is now at 340, a scroll value of 250 becomes 350, and the same
// words stay under the reader's eye.
void ResultView::KeepTurkishAtTop(const TopPlace& top)
{
    if (LineCount() == 0) {
        UpdateScrollRange();
        viewport()->update();
        return;
    }
    const qreal rowHeight = layout_.RowHeight();
    const int arabicRows = layout_.ArabicRows(top.line);
    // Less than a pixel below the Turkish start is the line's start, with
    // the scroll value in whole pixels.
    const bool fromStart = top.inText < 1;
    ScrollToLine(top.line, [&](long long lineRow) {
        if (fromStart)
            return static_cast<qreal>(std::llround(static_cast<qreal>(lineRow) * rowHeight));
        // By the whole pixels the Turkish start moved, which on and off again
        // take back exactly.
        return static_cast<qreal>(top.scroll)
               + static_cast<qreal>(std::llround(static_cast<qreal>(lineRow + arabicRows) * rowHeight - top.textTop));
    });
}

// Runs a change that wraps the rows anew and scrolls the character that was at the top back there.
// It is remembered by its offset, because row numbers do not survive the wrapping; so the change
// must leave the text itself alone.
void ResultView::KeepTextAtTop(const std::function<void()>& change)
{
    if (LineCount() == 0) {
        change();
        return;
    }
    const TopPlace top = PlaceOfTop();
    // OffsetAt answers CharacterCount() for a point below the last row, which is in no line; the
    // cut keeps the offset on the last newline at most.
    const int offset = std::min(OffsetAt(QPoint(kMargin, kMargin)), CharacterCount() - 1);
    change();
    const int line = LineOf(offset);
    const bool fromStart = line != top.line || top.inText < 1;
    const int inLine = offset - text_.LineStart(line);
    ScrollToLine(line, [&](long long lineRow) {
        const qreal start = static_cast<qreal>(lineRow) * layout_.RowHeight();
        if (fromStart)
            return start;
        // row.y() counts from the line's first row with the Arabic rows included, as CharacterRect
        // also takes it, so no ArabicRows are added here.
        const QTextLine row = layout_.Layout(line).lineForTextPosition(inLine);
        return row.isValid() ? start + row.y() : start;
    });
}

// Scrolls to the value scrollFor gives for the line's first row. Rows of lines not yet laid out
// are estimates, so that first row can move while the lines around it are laid out; scrollFor is
// then asked again and must bear being called several times.
void ResultView::ScrollToLine(int line, const std::function<qreal(long long lineRow)>& scrollFor)
{
    const qreal rowHeight = layout_.RowHeight();
    (void)layout_.Layout(line);
    qreal target = 0;
    // Each round lays out one more line above, which holds its rows from then on.
    for (int tries = 0; tries < 8; ++tries) {
        (void)layout_.TakeRowsCorrected();
        target = std::max<qreal>(0, scrollFor(layout_.RowsBefore(line)));
        long long firstRow = 0;
        // The line at the pane's upper edge for this target. The lines from it down to the wanted
        // one will be painted above it, and a wrong estimate among them would push the wanted line
        // away from its place.
        const int first = layout_.LineAtRow(
            std::max<long long>(0, static_cast<long long>(std::floor((target - kMargin) / rowHeight))), &firstRow);
        for (int i = first; i < line; ++i)
            (void)layout_.Layout(i);
        if (!layout_.TakeRowsCorrected())
            break;
    }
    // The lines below are laid out as far as the pane's lower edge, so that the range set next
    // rests on exact rows for what is about to be painted.
    const qreal bottom = target - kMargin + viewport()->height();
    long long row = layout_.RowsBefore(line);
    for (int i = line; i < LineCount() && static_cast<qreal>(row) * rowHeight < bottom; ++i) {
        (void)layout_.Layout(i);
        row += layout_.Rows(i);
    }
    (void)layout_.TakeRowsCorrected();
    // The range comes before the value, because the bar cuts a value to the range it has at that
    // moment. With the old range, a target near the end of a text that grew would fall short.
    UpdateScrollRange();
    verticalScrollBar()->setValue(static_cast<int>(std::lround(target)));
    viewport()->update();
}

// --- lines ------------------------------------------------------------------

ResultView::Batch::Batch(ResultView& view) : view_(view)
{
    view_.BeginBatch();
}

ResultView::Batch::~Batch()
{
    view_.EndBatch();
}

// Batches nest. The outermost one forgets the old changes here and tells the new ones at its end,
// so a command holding a Batch causes one update for its lines, while the batches of AppendLine
// within it only count up and down.
void ResultView::BeginBatch()
{
    if (batchDepth_++ == 0)
        changed_ = false;
}

// An AppendLine or ClearLines outside any Batch is a batch of its own, so it too ends here, with
// the caret and the scroll bar at the start of the text.
void ResultView::EndBatch()
{
    if (--batchDepth_ > 0)
        return;
    if (changed_) {
        // The buffers stop growing here; what they hold in reserve is given back.
        text_.Shrink();
        TextChanged();
        // A new result is read from its start.
        anchor_ = position_ = 0;
        arabicCaret_ = -1;
        desiredX_ = -1;
        verticalScrollBar()->setValue(0);
        changed_ = false;
    }
}

// Shows what an open batch has gathered so far. changed_ stays set, so the end of the batch still
// tells the whole change and goes to the start; outside a batch nothing is pending and nothing
// happens.
void ResultView::Flush()
{
    if (batchDepth_ > 0 && changed_)
        TextChanged();
}

void ResultView::ViewPane::DoClear()
{
    view_.ClearLines();
}

void ResultView::ViewPane::DoAppend(const ResultLine& line)
{
    view_.AppendLine(line);
}

// Neither this nor the Arabic one below sets changed_ or repaints. Marks rely on the batch in
// which their line was appended still being open, as its end resets the layout and draws the line
// with them.
void ResultView::ViewPane::MarkLastLine(std::size_t begin, std::size_t end)
{
    view_.text_.MarkLastLine(begin, end);
}

void ResultView::ViewPane::MarkLastLineArabic(std::size_t begin, std::size_t end)
{
    view_.text_.MarkLastLineArabic(begin, end);
}

// To be called after a command has cleared the pane, not before: ClearLines puts the setting back
// to false.
void ResultView::SetMarksAlwaysShown(bool always)
{
    marksAlwaysShown_ = always;
    UpdateMarksShown();
}

// Marks are shown when the command asks for it or the toggle is on. This sets the scroll range but
// does not hold the text in place; the toggle's listener wraps it in KeepTextAtTop for that.
void ResultView::UpdateMarksShown()
{
    const bool shown = marksAlwaysShown_ || toggles_.IsOn(DisplayToggle::HighlightMatches);
    if (shown == layout_.MarksShown())
        return;
    layout_.SetMarksShown(shown);
    UpdateScrollRange();
    viewport()->update();
}

void ResultView::ClearLines()
{
    Batch batch(*this);
    // Each command says again whether its marks are always drawn.
    marksAlwaysShown_ = false;
    UpdateMarksShown();
    text_.Clear();
    // Done at once, not left to the end of the batch: until then the layout would hold rows of
    // lines that are gone.
    layout_.Reset();
    anchor_ = position_ = 0;
    arabicCaret_ = -1;
    changed_ = true;
}

// Only the text grows here. The layout is reset and the scroll range and a screen reader are told
// when the outermost batch ends or Flush is called, which keeps a long result from paying for that
// at every line.
void ResultView::AppendLine(const ResultLine& line)
{
    Batch batch(*this);
    text_.Append(line);
    changed_ = true;
}

// Brings what depends on the text up to date after lines came or went. The order matters: the
// caret is cut and the spoken counts are dropped before a screen reader is told, since SpokenText
// builds the counts anew from the present lines.
void ResultView::TextChanged()
{
    // CharacterCount() itself is a valid place, past the last newline, where a selection of
    // everything ends.
    anchor_ = std::min(anchor_, CharacterCount());
    position_ = std::min(position_, CharacterCount());
    arabicCaret_ = -1;
    layout_.Reset();
    spokenValid_ = false;
    UpdateScrollRange();
    viewport()->update();
    if (QAccessible::isActive()) {
        // The limit is compared with the bytes of the text alone, so Arabic that is spoken comes
        // on top of it. Above the limit the event carries an empty string.
        const QString inserted = text_.ByteCount() <= kLongestToldChange ? SpokenText(0, SpokenCount()) : QString();
        QAccessibleTextUpdateEvent event(this, 0, QString(), inserted);
        QAccessible::updateAccessibility(&event);
    }
}

QColor ResultView::ShownColour(int index) const
{
    return ColourOfLine(text_.Colour(index), palette().color(QPalette::Text));
}

std::pair<int, int> ResultView::SelectionRange() const
{
    return {std::min(anchor_, position_), std::max(anchor_, position_)};
}

// Copies the selection in runs of text between the places where Arabic is put in; from is where
// the part not yet copied begins. Without Arabic in it, the result is just Text(start, end).
QString ResultView::selectedText() const
{
    const auto [start, end] = SelectionRange();
    if (!ShowsArabic() || start >= end)
        return Text(start, end);
    // The Arabic shown above a line goes with it when the selection takes the
    // line's start, on a line of its own before the line.
    QString copied;
    int from = start;
    for (int index = LineOf(start); index < LineCount() && text_.LineStart(index) < end; ++index) {
        const int lineStart = text_.LineStart(index);
        // Only the first line can begin before the selection. Its Arabic is left out, as the line
        // was not taken from its start.
        if (lineStart < start)
            continue;
        const QString arabic = ArabicOf(index);
        if (arabic.isEmpty())
            continue;
        copied += Text(from, lineStart);
        copied += arabic + QLatin1Char('\n');
        from = lineStart;
    }
    return copied + Text(from, end);
}

// With nothing selected the clipboard keeps what it has; it is not emptied.
void ResultView::copy() const
{
    if (anchor_ != position_)
        QApplication::clipboard()->setText(selectedText());
}

void ResultView::selectAll()
{
    SetSelection(0, CharacterCount());
}

// The added 1 takes the newline in, so the caret ends at the start of the next line. That is why
// the line's own start is scrolled into view, not the caret, and why FollowOffset goes by the
// start of a selection.
void ResultView::SelectLine(int index)
{
    if (index < 0 || index >= LineCount())
        return;
    SetSelection(text_.LineStart(index), text_.LineEnd(index) + 1);
    EnsureVisible(text_.LineStart(index));
}

void ResultView::ShowLineInUpperThird(int index)
{
    if (index < 0 || index >= LineCount())
        return;
    // Laid out first: its exact rows may correct the estimate of the range.
    (void)layout_.Layout(index);
    const int rows = layout_.Rows(index);
    UpdateScrollRange();
    const qreal rowHeight = layout_.RowHeight();
    const qreal top = kMargin + static_cast<qreal>(layout_.RowsBefore(index)) * rowHeight;
    const qreal room = viewport()->height() / 3.0 - rows * rowHeight;
    // room is how far below the pane's top the line should begin for its end to be at a third of
    // the height. In a pane 600 high, a line of two rows of 20 begins at 160 and ends at 200. A
    // line taller than a third begins kMargin from the top.
    verticalScrollBar()->setValue(static_cast<int>(std::lround(top - std::max<qreal>(kMargin, room))));
}

// Sets both ends as given and, unlike MoveCaretTo, does not scroll; the callers that want the
// place in view ask for it. The position may be CharacterCount(), which a moved caret never
// reaches while there are lines.
void ResultView::SetSelection(int anchor, int position)
{
    const int oldCaret = SpokenCaret();
    const std::pair<int, int> oldSelection = SelectionRange();
    anchor_ = std::clamp(anchor, 0, CharacterCount());
    position_ = std::clamp(position, 0, CharacterCount());
    arabicCaret_ = -1;
    desiredX_ = -1;
    Notify(oldCaret, oldSelection);
}

// The caret's place in its line's Arabic, or -1 when it is in the text. Code that acts on the
// caret asks this, not arabicCaret_, as the field has no meaning while the Arabic is not spoken.
int ResultView::CaretInArabic() const
{
    if (arabicCaret_ < 0 || !SpeaksArabic() || LineCount() == 0)
        return -1;
    return arabicCaret_;
}

int ResultView::SpokenCaret() const
{
    const int inArabic = CaretInArabic();
    if (inArabic < 0)
        return ToSpoken(position_);
    return SpokenArabic(LineOf(position_)).first + inArabic;
}

// The way in for a caret given in spoken offsets. The anchor goes with the caret, so a selection
// is dropped.
void ResultView::SetSpokenCaret(int spoken)
{
    const SpokenPlace place = FromSpoken(spoken);
    MoveCaretTo({place.offset, place.inArabic}, false);
    desiredX_ = -1;
}

int ResultView::LastCaret() const
{
    // The end of the last line's text: past its newline there is no row to
    // read, and a reader would call the caret's line blank.
    return LineCount() == 0 ? 0 : CharacterCount() - 1;
}

void ResultView::MoveCaret(int position, bool keepAnchor)
{
    MoveCaretTo({position, -1}, keepAnchor);
}

// The common end of the caret's moves by key, mouse or spoken offset: it cuts the place to the
// text, carries the anchor along unless a selection is being extended, scrolls to the caret, and
// last tells what changed.
void ResultView::MoveCaretTo(Caret caret, bool keepAnchor)
{
    const int oldCaret = SpokenCaret();
    const std::pair<int, int> oldSelection = SelectionRange();
    position_ = std::clamp(caret.offset, 0, LastCaret());
    arabicCaret_ = -1;
    if (caret.inArabic >= 0 && SpeaksArabic() && LineCount() > 0) {
        // Only a line's start has the Arabic above it.
        const int index = LineOf(position_);
        const int length = static_cast<int>(ArabicOf(index).size());
        if (length > 0) {
            // Whatever offset came in, a caret in the Arabic has position_ at its line's start.
            // paintEvent draws the Arabic caret only where this holds, and SpokenCaret finds the
            // paragraph through it.
            position_ = text_.LineStart(index);
            // A place equal to length is allowed: it is the one before the paragraph's newline.
            arabicCaret_ = std::min(caret.inArabic, length);
        }
    }
    if (!keepAnchor)
        anchor_ = position_;
    if (keepPage_) {
        // What was clicked is where it was.
    } else if (arabicCaret_ >= 0) {
        EnsureRectVisible(ArabicCharacterRect(LineOf(position_), arabicCaret_));
    } else {
        EnsureVisible(position_);
    }
    Notify(oldCaret, oldSelection);
}

// Compares the present caret and selection with those the caller read before its change, and
// repaints and tells only what differs. The caret is compared in spoken offsets, because a move
// within the Arabic leaves position_ where it was.
void ResultView::Notify(int oldCaret, std::pair<int, int> oldSelection)
{
    const std::pair<int, int> selection = SelectionRange();
    const int caret = SpokenCaret();
    if (selection != oldSelection || caret != oldCaret)
        viewport()->update();
    // This is the clipboard that a middle click pastes from, on platforms that have one, such as
    // X11. An empty selection leaves it as it is.
    if (selection != oldSelection && anchor_ != position_ && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    if (!QAccessible::isActive())
        return;
    if (selection != oldSelection) {
        QAccessibleTextSelectionEvent event(this, ToSpoken(selection.first), ToSpoken(selection.second));
        event.setCursorPosition(caret);
        QAccessible::updateAccessibility(&event);
    }
    if (caret != oldCaret) {
        QAccessibleTextCursorEvent event(this, caret);
        QAccessible::updateAccessibility(&event);
    }
}

// --- the spoken text --------------------------------------------------------

void ResultView::BuildSpoken() const
{
    if (spokenValid_)
        return;
    // Entry i counts the characters that Arabic adds up to the text of line i, its own paragraph
    // and each paragraph's newline included. For paragraphs of 10, 0 and 5 characters the entries
    // are 11, 11 and 17.
    spokenBefore_.assign(static_cast<std::size_t>(LineCount()), 0);
    if (SpeaksArabic()) {
        int before = 0;
        for (int i = 0; i < LineCount(); ++i) {
            const QString arabic = ArabicOf(i);
            if (!arabic.isEmpty())
                before += static_cast<int>(arabic.size()) + 1;
            spokenBefore_[static_cast<std::size_t>(i)] = before;
        }
    }
    spokenValid_ = true;
}

int ResultView::SpokenCount() const
{
    if (!SpeaksArabic() || LineCount() == 0)
        return CharacterCount();
    BuildSpoken();
    return CharacterCount() + spokenBefore_.back();
}

// Turns an offset in the text into one in the spoken text, where each verse's Arabic stands before
// its line. If three lines start at 0, 5 and 10 and the entries are 11, 11 and 17, offset 10
// becomes 27, the start of the text and not of the Arabic above it.
int ResultView::ToSpoken(int offset) const
{
    if (!SpeaksArabic() || LineCount() == 0)
        return offset;
    BuildSpoken();
    // CharacterCount() lies in no line; it takes the last line's count, so the end of the text
    // becomes the end of the spoken text.
    const int index = LineOf(std::clamp(offset, 0, CharacterCount() - 1));
    return offset + spokenBefore_[static_cast<std::size_t>(index)];
}

// Where a line's Arabic begins in the spoken text, and its length with its newline, or 0 if it has
// none. For the third line in the example of ToSpoken, own is 17 - 11 = 6 and the start is 10 + 17
// - 6 = 21.
std::pair<int, int> ResultView::SpokenArabic(int index) const
{
    if (!SpeaksArabic() || index < 0 || index >= LineCount())
        return {index >= 0 && index < LineCount() ? text_.LineStart(index) : 0, 0};
    BuildSpoken();
    const int own = spokenBefore_[static_cast<std::size_t>(index)]
                    - (index > 0 ? spokenBefore_[static_cast<std::size_t>(index) - 1] : 0);
    return {text_.LineStart(index) + spokenBefore_[static_cast<std::size_t>(index)] - own, own};
}

// The reverse of ToSpoken, which also reaches places inside the Arabic. In the same example, 23 is
// character 2 of the third line's paragraph, with the line's start 10 as its offset, and 28 is
// offset 11 in the text.
ResultView::SpokenPlace ResultView::FromSpoken(int spoken) const
{
    if (!SpeaksArabic() || LineCount() == 0)
        return {LineCount() == 0 ? 0 : LineOf(spoken), -1, spoken};
    BuildSpoken();
    spoken = std::clamp(spoken, 0, SpokenCount());
    // The last line whose Arabic or text begins at or before the offset.
    int low = 0, high = LineCount() - 1;
    while (low < high) {
        // Rounded up, because low = middle must move forward: rounded down, two remaining lines
        // would give middle == low and the loop would not end.
        const int middle = (low + high + 1) / 2;
        if (SpokenArabic(middle).first <= spoken)
            low = middle;
        else
            high = middle - 1;
    }
    const auto [arabicStart, length] = SpokenArabic(low);
    if (spoken < arabicStart + length)
        return {low, spoken - arabicStart, text_.LineStart(low)};
    return {low, -1, spoken - spokenBefore_[static_cast<std::size_t>(low)]};
}

// Puts the spoken text together piece by piece, each running to the end of a paragraph, of a line
// or of the range, whichever comes first. Since at is below SpokenCount(), a piece has at least
// one character and the loop moves on.
QString ResultView::SpokenText(int start, int end) const
{
    if (!SpeaksArabic())
        return Text(start, end);
    start = std::clamp(start, 0, SpokenCount());
    end = std::clamp(end, start, SpokenCount());
    QString text;
    for (int at = start; at < end;) {
        const SpokenPlace place = FromSpoken(at);
        const auto [arabicStart, length] = SpokenArabic(place.line);
        if (place.inArabic >= 0) {
            const QString paragraph = ArabicOf(place.line) + QLatin1Char('\n');
            const int take = std::min(end, arabicStart + length) - at;
            text += paragraph.mid(place.inArabic, take);
            at += take;
        } else {
            const int lineEnd = text_.LineEnd(place.line) + 1;
            const int take = std::min(end - at, lineEnd - place.offset);
            text += Text(place.offset, place.offset + take);
            at += take;
        }
    }
    return text;
}

// For a change in what is spoken while the lines stay the same. The reader is given the text first
// and then the caret, whose offset counts in the new text.
void ResultView::SpokenTextChanged()
{
    spokenValid_ = false;
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent event(
        this, 0, QString(), text_.ByteCount() <= kLongestToldChange ? SpokenText(0, SpokenCount()) : QString());
    QAccessible::updateAccessibility(&event);
    QAccessibleTextCursorEvent cursor(this, SpokenCaret());
    QAccessible::updateAccessibility(&cursor);
}

// The part [first, second) of the paragraph that is on the same row as inArabic, for Home and End.
// Without a usable layout the whole paragraph with its newline counts as one row.
std::pair<int, int> ResultView::ArabicRowAt(int index, int inArabic) const
{
    QTextLayout* arabic = layout_.ArabicLayout(index);
    const int length = static_cast<int>(ArabicOf(index).size());
    if (!arabic)
        return {0, length + 1};
    // The paragraph's newline belongs to its last row, as a line's to its own.
    const QTextLine line =
        inArabic >= length ? arabic->lineAt(arabic->lineCount() - 1) : arabic->lineForTextPosition(inArabic);
    if (!line.isValid())
        return {0, length + 1};
    const bool last = line.lineNumber() == arabic->lineCount() - 1;
    return {line.textStart(), last ? length + 1 : line.textStart() + line.textLength()};
}

// The box of a character of the Arabic in viewport coordinates, or a null rectangle when the line
// shows none, which EnsureRectVisible passes over.
QRect ResultView::ArabicCharacterRect(int index, int inArabic) const
{
    QTextLayout* arabic = layout_.ArabicLayout(index);
    if (!arabic)
        return {};
    const int length = static_cast<int>(arabic->text().size());
    const QTextLine line = arabic->lineForTextPosition(std::min(inArabic, length));
    if (!line.isValid())
        return {};
    const qreal top = LineTop(index) + line.y();
    const qreal a = kMargin + line.cursorToX(std::min(inArabic, length));
    // In text running right to left the next character is at a smaller x, so b can be less than a;
    // the smaller one is taken as the left edge below. The newline's place gets a box one pixel
    // wide.
    const qreal b = inArabic >= length ? a + 1 : kMargin + line.cursorToX(inArabic + 1);
    return QRectF(QPointF(std::min(a, b), top), QPointF(std::max(a, b), top + line.height())).toAlignedRect();
}

// Finds the character of the Arabic under a point and puts its line in *line. Over the text, or
// with no Arabic shown there, both the result and *line are -1.
int ResultView::ArabicPlaceAt(const QPoint& point, int* line) const
{
    *line = -1;
    if (!ShowsArabic() || LineCount() == 0)
        return -1;
    const qreal y = point.y() + verticalScrollBar()->value() - kMargin;
    long long firstRow = 0;
    const int index = layout_.LineAtRow(
        std::max<long long>(0, static_cast<long long>(std::floor(y / layout_.RowHeight()))), &firstRow);
    QTextLayout* arabic = layout_.ArabicLayout(index);
    if (!arabic)
        return -1;
    const qreal inLine = y - static_cast<qreal>(layout_.RowsBefore(index)) * layout_.RowHeight();
    if (inLine >= layout_.ArabicRows(index) * layout_.RowHeight())
        return -1;
    for (int i = 0; i < arabic->lineCount(); ++i) {
        const QTextLine row = arabic->lineAt(i);
        // The last row also takes points below its own bottom that still fall in the Arabic's
        // share of the line, which is counted in whole text rows.
        if (inLine < row.y() + row.height() || i == arabic->lineCount() - 1) {
            *line = index;
            return row.xToCursor(point.x() - kMargin);
        }
    }
    return -1;
}

// --- layout -----------------------------------------------------------------

QFont ResultView::ShownFont() const
{
    // Always starts from the widget's own font, which is never zoomed itself, so one zoom does not
    // multiply another.
    QFont shown = font();
    if (zoom_ == 100)
        return shown;
    // A QFont is set either in pixels or in points and answers -1 for the other, so the size that
    // is set is the one scaled. 15 pixels at 110 percent make 16.5, rounded to 17.
    if (shown.pixelSize() > 0)
        shown.setPixelSize(std::max(1, static_cast<int>(std::lround(shown.pixelSize() * zoom_ / 100.0))));
    else
        shown.setPointSizeF(shown.pointSizeF() * zoom_ / 100.0);
    return shown;
}

// At least 1, since a pane narrower than its two margins would otherwise give the layout a width
// of zero or less.
int ResultView::LayoutWidth() const
{
    return std::max(1, viewport()->width() - 2 * kMargin);
}

// A line's top in viewport coordinates, its Arabic rows included; negative when the line begins
// above the pane.
qreal ResultView::LineTop(int index) const
{
    return kMargin + static_cast<qreal>(layout_.RowsBefore(index)) * layout_.RowHeight() - verticalScrollBar()->value();
}

void ResultView::UpdateScrollRange()
{
    const qreal rowHeight = layout_.RowHeight();
    const qreal height = static_cast<qreal>(layout_.TotalRows()) * rowHeight + 2 * kMargin;
    const int page = viewport()->height();
    // What does not fit in the pane: 100 rows of 20 with both margins are 2008 high, so a pane of
    // 600 scrolls to 1408. The sum is made in long long and cut afterwards, as a bar holds an int.
    const long long maximum = std::max<long long>(0, static_cast<long long>(std::ceil(height)) - page);
    verticalScrollBar()->setRange(0, static_cast<int>(std::min<long long>(maximum, INT_MAX / 2)));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(std::lround(rowHeight))));
}

// The wrapped row holding an offset, as [first, second). The newline belongs to the line's last
// row, so the rows follow each other without gaps.
std::pair<int, int> ResultView::RowAt(int offset) const
{
    if (LineCount() == 0)
        return {0, 0};
    offset = std::clamp(offset, 0, CharacterCount() - 1);
    const int index = LineOf(offset);
    const int start = text_.LineStart(index);
    const QTextLayout& layout = layout_.Layout(index);
    const QTextLine line = layout.lineForTextPosition(std::min(offset - start, text_.LineEnd(index) - start));
    if (!line.isValid())
        return {start, text_.LineEnd(index) + 1};
    const int rowStart = start + line.textStart();
    const bool last = line.lineNumber() == layout.lineCount() - 1;
    return {rowStart, last ? text_.LineEnd(index) + 1 : rowStart + line.textLength()};
}

// A character's box in viewport coordinates, which can lie outside the pane. Offsets outside the
// text, CharacterCount() included, give a null rectangle.
QRect ResultView::CharacterRect(int offset) const
{
    if (LineCount() == 0 || offset < 0 || offset >= CharacterCount())
        return {};
    const int index = LineOf(offset);
    const int start = text_.LineStart(index);
    const QTextLayout& layout = layout_.Layout(index);
    const int inLine = offset - start;
    const QTextLine line = layout.lineForTextPosition(std::min(inLine, text_.LineEnd(index) - start));
    if (!line.isValid())
        return {};
    const qreal top = LineTop(index) + line.y();
    const qreal left = kMargin + line.cursorToX(inLine);
    // The newline has no width of its own; it is shown as a narrow box at the row's end.
    const qreal right = offset == text_.LineEnd(index) ? left + 1 : kMargin + line.cursorToX(inLine + 1);
    return QRectF(QPointF(std::min(left, right), top), QPointF(std::max(left, right), top + line.height()))
        .toAlignedRect();
}

// The offset nearest to a point of the viewport. Points above the text are taken as on its first
// line, and points below the last row give CharacterCount(), so a drag to there takes in the last
// newline.
int ResultView::OffsetAt(const QPoint& point) const
{
    if (LineCount() == 0)
        return 0;
    const qreal y = point.y() + verticalScrollBar()->value() - kMargin;
    long long firstRow = 0;
    const int index = layout_.LineAtRow(
        std::max<long long>(0, static_cast<long long>(std::floor(y / layout_.RowHeight()))), &firstRow);
    const QTextLayout& layout = layout_.Layout(index);
    const qreal inLine = y - static_cast<qreal>(layout_.RowsBefore(index)) * layout_.RowHeight();
    // The Arabic rows above a line hold no offsets: a point there is on the line's first row.
    const int row = std::clamp(static_cast<int>(std::floor(inLine / layout_.RowHeight())) - layout_.ArabicRows(index),
                               0, layout.lineCount() - 1);
    const QTextLine line = layout.lineAt(row);
    // Asked after the line was laid out, so that TotalRows already has its exact rows and not an
    // estimate.
    if (y >= static_cast<qreal>(layout_.TotalRows()) * layout_.RowHeight())
        return CharacterCount();
    return text_.LineStart(index) + line.xToCursor(point.x() - kMargin);
}

void ResultView::EnsureVisible(int offset)
{
    if (LineCount() == 0)
        return;
    // The range first: the bar would cut the new value to the old one.
    UpdateScrollRange();
    EnsureRectVisible(CharacterRect(std::min(offset, CharacterCount() - 1)));
}

// Scrolls no further than needed. A box whose bottom is at 619 in a pane 600 high moves the bar by
// 619 - 600 + 1 + 4 = 24, which leaves kMargin below it.
void ResultView::EnsureRectVisible(const QRect& rect)
{
    if (rect.isNull())
        return;
    QScrollBar* bar = verticalScrollBar();
    if (rect.top() < 0)
        bar->setValue(bar->value() + rect.top() - kMargin);
    else if (rect.bottom() >= viewport()->height())
        bar->setValue(bar->value() + rect.bottom() - viewport()->height() + 1 + kMargin);
}

// The Arabic rows the caret can walk, not the height they take, which is ArabicRows: Arabic that
// is shown but not spoken counts 0 here, and the caret passes over it.
int ResultView::ArabicLines(int index) const
{
    if (!SpeaksArabic())
        return 0;
    const QTextLayout* arabic = layout_.ArabicLayout(index);
    return arabic ? arabic->lineCount() : 0;
}

// Finds where the caret goes when moved by rows, without moving it. The x it starts from is noted
// in desiredX_ if none is held yet, so that a run of such moves keeps to one column.
ResultView::Caret ResultView::MoveVertically(int rows)
{
    if (LineCount() == 0)
        return {};
    const int offset = position_;
    int index = LineOf(std::min(offset, CharacterCount() - 1));
    // A line's rows as the caret walks them: its Arabic's first when spoken.
    const auto rowsOf = [this](int line) { return ArabicLines(line) + layout_.Layout(line).lineCount(); };
    int row = 0;
    if (const int inArabic = CaretInArabic(); inArabic >= 0) {
        const QTextLayout* arabic = layout_.ArabicLayout(index);
        const int length = static_cast<int>(arabic->text().size());
        const QTextLine line = arabic->lineForTextPosition(std::min(inArabic, length));
        row = line.isValid() ? line.lineNumber() : 0;
        if (desiredX_ < 0 && line.isValid())
            desiredX_ = line.cursorToX(std::min(inArabic, length));
    } else if (offset >= CharacterCount()) {
        // Past the last newline (a selection of everything ends there): the
        // row under the last one, at its start.
        row = rowsOf(index);
        if (desiredX_ < 0)
            desiredX_ = 0;
    } else {
        const int inLine = offset - text_.LineStart(index);
        const int above = ArabicLines(index);
        const QTextLayout& layout = layout_.Layout(index);
        row = above + layout.lineForTextPosition(inLine).lineNumber();
        if (desiredX_ < 0)
            desiredX_ = layout.lineAt(row - above).cursorToX(inLine);
    }
    // The row may now lie outside its line, and the loops carry it over to the lines around. From
    // row 0 of a line, one up gives -1; if the line above has 4 rows that becomes 3, its last row.
    row += rows;
    while (row < 0 && index > 0)
        row += rowsOf(--index);
    while (row >= rowsOf(index) && index + 1 < LineCount())
        row -= rowsOf(index++);
    // Above the first row the caret goes to the very start, which is in the Arabic when the first
    // line has some to speak.
    if (row < 0)
        return {0, ArabicLines(0) > 0 ? 0 : -1};
    if (row >= rowsOf(index))
        return {LastCaret()};
    const int above = ArabicLines(index);
    if (row < above) {
        const QTextLine line = layout_.ArabicLayout(index)->lineAt(row);
        int target = line.xToCursor(desiredX_);
        // As in the text: a place at a wrapped row's end belongs to the next row.
        if (row < above - 1 && target >= line.textStart() + line.textLength())
            target = line.textStart() + line.textLength() - 1;
        return {text_.LineStart(index), target};
    }
    // From here the row counts in the text's own layout, which knows nothing of the Arabic rows
    // above it.
    row -= above;
    const QTextLayout& layout = layout_.Layout(index);
    const QTextLine line = layout.lineAt(row);
    int target = line.xToCursor(desiredX_);
    // A caret at a wrapped row's end belongs to the next row; keep it on this one.
    if (row < layout.lineCount() - 1 && target >= line.textStart() + line.textLength())
        target = line.textStart() + line.textLength() - 1;
    return {text_.LineStart(index) + target};
}

// Steps in the spoken text, so that Left and Right go into a paragraph of Arabic and out of it
// again. One step left from the start of a verse's line comes to the end of its Arabic, before the
// newline.
ResultView::Caret ResultView::MoveSpoken(int step) const
{
    const int spoken = std::clamp(SpokenCaret() + step, 0, ToSpoken(LastCaret()));
    const SpokenPlace place = FromSpoken(spoken);
    return {place.offset, place.inArabic};
}

int ResultView::WordStart(int offset) const
{
    if (LineCount() == 0)
        return 0;
    // The line of the character before the offset, so that from a line's start the search runs
    // back through the line above it.
    const int index = LineOf(std::max(0, offset - 1));
    const int start = text_.LineStart(index);
    if (offset <= start)
        return index > 0 ? text_.LineStart(index - 1) + std::max(0, WordStart(start - 1) - text_.LineStart(index - 1))
                         : 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, LineText(index));
    // From the start of the next line this is one more than the text has, as it counts the
    // newline; the finder cuts it to the end of the text.
    finder.setPosition(offset - start);
    for (;;) {
        const qsizetype at = finder.toPreviousBoundary();
        // The finder answers -1 when there is no boundary left, so an empty line gives its own
        // start.
        if (at <= 0)
            return start;
        // Boundaries where a word ends are passed over. In "ab cd" the search from the end stops
        // at 3, before the c, and from there it goes on to 0.
        if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            return start + static_cast<int>(at);
    }
}

// The counterpart of WordStart. On a line's newline it gives the start of the next line, so
// repeated calls go on through the text; within a line it goes no further than the newline.
int ResultView::WordEnd(int offset) const
{
    if (offset >= CharacterCount())
        return CharacterCount();
    const int index = LineOf(offset);
    const int start = text_.LineStart(index);
    const int end = text_.LineEnd(index);
    if (offset >= end)
        return end + 1;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, LineText(index));
    finder.setPosition(offset - start);
    for (;;) {
        const qsizetype at = finder.toNextBoundary();
        if (at < 0 || at >= end - start)
            return end;
        if (finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem)
            return start + static_cast<int>(at);
    }
}

// --- zoom -------------------------------------------------------------------

void ResultView::SetZoom(int percent)
{
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == zoom_)
        return;
    // The text that was at the top stays at the top.
    KeepTextAtTop([this, percent] {
        // Set inside the change, because KeepTextAtTop must first measure the top with the old
        // font, and ShownFont reads zoom_ for the new one.
        zoom_ = percent;
        layout_.SetFont(ShownFont(), viewport());
    });
    UpdateScrollRange();
    viewport()->update();
    emit ZoomChanged(zoom_);
}

void ResultView::ZoomIn()
{
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    SetZoom(next == kZoomSteps.end() ? kMaxZoom : *next);
}

void ResultView::ZoomOut()
{
    // lower_bound finds the first step not below the present zoom, so the step before it is truly
    // smaller, also when the zoom is itself a step. Where no step is left, the limit is asked for
    // and SetZoom returns early if it is already reached.
    const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    SetZoom(at == kZoomSteps.begin() ? kMinZoom : *(at - 1));
}

// --- events -----------------------------------------------------------------

void ResultView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    // There is no line to draw a caret in, so it is painted as a bar one pixel wide where the
    // first row would be.
    if (LineCount() == 0) {
        if (hasFocus()) {
            painter.fillRect(QRectF(kMargin, kMargin, 1, layout_.RowHeight()), palette().color(QPalette::Text));
        }
        return;
    }
    (void)layout_.TakeRowsCorrected();
    const qreal scroll = verticalScrollBar()->value();
    long long firstRow = 0;
    int index = layout_.LineAtRow(
        std::max<long long>(0, static_cast<long long>(std::floor((scroll - kMargin) / layout_.RowHeight()))),
        &firstRow);
    // The top of the first line to paint, which is negative when the pane begins in the middle of
    // its rows.
    qreal y = kMargin + static_cast<qreal>(firstRow) * layout_.RowHeight() - scroll;
    const auto [selStart, selEnd] = SelectionRange();
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    const int height = viewport()->height();
    const int caretInArabic = CaretInArabic();
    while (index < LineCount() && y < height) {
        QTextLayout& layout = layout_.Layout(index);
        const int start = text_.LineStart(index);
        const int end = text_.LineEnd(index);
        QList<QTextLayout::FormatRange> selections;
        if (selStart < selEnd && selStart <= end && selEnd > start) {
            const int from = std::max(selStart, start) - start;
            // The newline is not highlighted, so an empty line within a selection shows nothing of
            // it.
            const int to = std::min(selEnd, end) - start;
            if (to > from)
                selections.append({from, to - from, selected});
        }
        // Asked after Layout, which has made the line's rows exact; y would otherwise drift from
        // what is drawn.
        const int rows = layout_.Rows(index);
        // Lines wholly above the part to repaint are not drawn, but they are still laid out, since
        // y has to move past them.
        if (y + rows * layout_.RowHeight() > event->rect().top()) {
            painter.setPen(ShownColour(index));
            if (QTextLayout* arabic = layout_.ArabicLayout(index)) {
                // Selected with the line's start, as a copy carries it then.
                QList<QTextLayout::FormatRange> whole;
                if (selStart < selEnd && selStart <= start && selEnd > start)
                    whole.append({0, static_cast<int>(arabic->text().size()), selected});
                arabic->draw(&painter, QPointF(kMargin, y), whole);
                if (hasFocus() && caretInArabic >= 0 && position_ == start) {
                    painter.setPen(palette().color(QPalette::Text));
                    arabic->drawCursor(&painter, QPointF(kMargin, y), caretInArabic);
                }
            }
            layout.draw(&painter, QPointF(kMargin, y), selections);
            if (hasFocus() && caretInArabic < 0 && position_ >= start && position_ <= end) {
                painter.setPen(palette().color(QPalette::Text));
                layout.drawCursor(&painter, QPointF(kMargin, y), position_ - start);
            }
        }
        y += rows * layout_.RowHeight();
        ++index;
    }
    // The caret past the last newline, on the row below the text. If the loop stopped at the
    // pane's bottom instead, y is at least the pane's height and the bar falls outside it.
    if (hasFocus() && position_ == CharacterCount()) {
        painter.fillRect(QRectF(kMargin, y, 1, layout_.RowHeight()), palette().color(QPalette::Text));
    }
    // Laying out lines while painting may have corrected the total of rows. The range is set from
    // the event loop, because moving the scroll bar here would ask for another repaint in the
    // middle of this one.
    if (layout_.TakeRowsCorrected())
        QTimer::singleShot(0, this, [this] { UpdateScrollRange(); });
}

void ResultView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layout_.SetWidth(LayoutWidth());
    UpdateScrollRange();
}

void ResultView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // ShownFont applies the zoom to the new widget font, so the percentage stays as it was.
        layout_.SetFont(ShownFont(), viewport());
        UpdateScrollRange();
    }
}

void ResultView::scrollContentsBy(int, int)
{
    // Everything is painted again instead of shifting the pixels; paintEvent works out all places
    // from the scroll bar's value.
    viewport()->update();
}

// Copying, zooming, the menu and following a line are tried first; what remains is a caret move,
// gathered in target and carried out once at the end. Shift keeps the anchor and so extends the
// selection.
void ResultView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    // As the toolkit matches its standard keys: the keypad's plus and minus are
    // the same keys.
    const QKeySequence pressed(
        QKeyCombination(event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), Qt::Key(event->key())));
    for (const ZoomKey& zoom : ZoomKeys()) {
        if (zoom.keys.contains(pressed)) {
            (this->*zoom.zoom)();
            return;
        }
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        ShowContextMenuAtCaret();
        return;
    }
    // When open_ answers false, Enter goes on to the switch, whose default leaves it to the
    // window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier && open_
        && !text_.Empty() && open_(FollowOffset()))
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int inArabic = CaretInArabic();
    Caret target{-1};
    bool vertical = false;
    switch (event->key()) {
    case Qt::Key_Left:
        if (control)
            target = {WordStart(position_)};
        else
            target = SpeaksArabic() ? MoveSpoken(-1) : Caret{std::max(0, position_ - 1)};
        break;
    case Qt::Key_Right:
        if (control)
            target = {WordEnd(position_)};
        else
            target = SpeaksArabic() ? MoveSpoken(1) : Caret{std::min(CharacterCount(), position_ + 1)};
        break;
    case Qt::Key_Up:
        target = MoveVertically(-1);
        vertical = true;
        break;
    case Qt::Key_Down:
        target = MoveVertically(1);
        vertical = true;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // One row less than fits, so that a row seen before stays in sight: a pane of 600 with
        // rows of 20 moves by 29.
        const int rows = std::max(1, static_cast<int>(viewport()->height() / layout_.RowHeight()) - 1);
        target = MoveVertically(event->key() == Qt::Key_PageUp ? -rows : rows);
        vertical = true;
        break;
    }
    case Qt::Key_Home:
        if (control)
            target = {0};
        else if (inArabic >= 0)
            target = {position_, ArabicRowAt(LineOf(position_), inArabic).first};
        else
            target = {RowAt(position_).first};
        break;
    case Qt::Key_End:
        if (control) {
            target = {LastCaret()};
        } else if (inArabic >= 0) {
            // Before the paragraph's newline, or before where the next row begins.
            const auto [rowStart, rowEnd] = ArabicRowAt(LineOf(position_), inArabic);
            target = {position_, std::max(rowStart, rowEnd - 1)};
        } else {
            // Before the line's newline on its last row, before the row's
            // last character (where the next row begins) on the others.
            const auto [rowStart, rowEnd] = RowAt(position_);
            target = {std::max(rowStart, rowEnd - 1)};
        }
        break;
    default:
        // Typing changes nothing; other keys go to the window.
        event->ignore();
        return;
    }
    // The x that MoveVertically noted is kept for the next vertical move, so a caret that passed a
    // short row comes back to its column on a longer one. Any other move forgets it.
    const qreal keepX = desiredX_;
    MoveCaretTo(target, shift);
    if (vertical)
        desiredX_ = keepX;
    else
        desiredX_ = -1;
}

void ResultView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Set until the button is released, so that mouseMoveEvent extends the selection only for a
    // drag that began in this pane.
    selecting_ = true;
    desiredX_ = -1;
    const QPoint point = event->position().toPoint();
    // A click on a verse's Arabic puts the caret on its line, which may be
    // below the pane: the page stays, with what was clicked under the pointer.
    int arabicLine = -1;
    ArabicPlaceAt(point, &arabicLine);
    keepPage_ = arabicLine >= 0;
    MoveCaret(OffsetAt(point), event->modifiers() & Qt::ShiftModifier);
    // Meant for this one move; left set, later moves of the caret would no longer scroll it into
    // view.
    keepPage_ = false;
}

void ResultView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        ShowPointerAt(event->position().toPoint());
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom scrolls.
    if (point.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() >= viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Brought back into the pane after the scroll step, so the selection grows to the row at the
    // edge that has just come into sight.
    point.setY(std::clamp(point.y(), 0, viewport()->height() - 1));
    MoveCaret(OffsetAt(point), true);
}

void ResultView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        selecting_ = false;
}

void ResultView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int at = OffsetAt(event->position().toPoint());
    // Following the line comes first; a word is selected only if open_ declines. A drag ends here,
    // as the pointer may move on while something opens.
    if (open_ && !text_.Empty() && open_(at)) {
        selecting_ = false;
        return;
    }
    // WordStart looks back from its offset, hence the 1 added. In "ab cd" with at 3, before the c,
    // WordStart(4) gives 3 and WordEnd(3) gives 5, whereas WordStart(3) would go back to 0.
    SetSelection(WordStart(std::min(at + 1, CharacterCount())), WordEnd(at));
}

// Both functions take an offset in the text and may be empty. isLink decides the pointer's shape
// alone; open does the following and tells by its answer whether it did, so that Enter and a
// double click can otherwise do their usual work.
void ResultView::SetFollow(std::function<bool(int)> isLink, std::function<bool(int)> open)
{
    isLink_ = std::move(isLink);
    open_ = std::move(open);
}

int ResultView::FollowOffset() const
{
    // A selected line ends where the next begins: its start is what was chosen.
    return anchor_ != position_ ? std::min(anchor_, position_) : position_;
}

void ResultView::ShowPointerAt(const QPoint& point)
{
    const bool link = isLink_ && !text_.Empty() && isLink_(OffsetAt(point));
    const Qt::CursorShape shape = link ? Qt::PointingHandCursor : Qt::IBeamCursor;
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

void ResultView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // An event makes one zoom step whatever its size, and a purely sideways turn makes none.
        // It is accepted in each case, so the text does not scroll while Ctrl is held.
        const int steps = event->angleDelta().y();
        if (steps > 0)
            ZoomIn();
        else if (steps < 0)
            ZoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// Builds the menu without showing it. Listeners of ExtendContextMenu add their entries before it
// is returned. The pane is its parent, and ShowContextMenu has it deleted when it closes.
QMenu* ResultView::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    QAction* copyAction = menu->addAction(QStringLiteral("Kopyala"), this, &ResultView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(anchor_ != position_);
    QAction* all = menu->addAction(QString::fromUtf8("Tümünü Seç"), this, &ResultView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(CharacterCount() > 0);
    emit ExtendContextMenu(menu);
    return menu;
}

void ResultView::ShowContextMenu(const QPoint& globalPos, bool current)
{
    if (menu_ && menu_->isVisible())
        return;
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu_ = menu;
    menu->popup(globalPos);
    if (!current)
        return;
    // The first entry that can be chosen becomes the current one; Kopyala is disabled when nothing
    // is selected, so it is not always the first in the menu.
    const QList<QAction*> actions = menu->actions();
    const auto first =
        std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->isEnabled() && !a->isSeparator(); });
    if (first != actions.end())
        menu->setActiveAction(*first);
}

void ResultView::ShowContextMenuAtCaret()
{
    // This is the caret's place in the text; with the caret in the Arabic it is the start of the
    // line below.
    const QRect caret = CharacterRect(std::min(position_, LastCaret()));
    QPoint at = caret.isNull() ? QPoint(kMargin, kMargin) : caret.bottomLeft();
    // A caret scrolled out of sight opens the menu at the pane's edge.
    at.setY(std::clamp(at.y(), 0, viewport()->height() - 1));
    ShowContextMenu(viewport()->mapToGlobal(at), true);
}

void ResultView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ShowContextMenuAtCaret();
        return;
    }
    // A reader hears the menu only once an entry is current; without one
    // running, the menu opens as the toolkit's do.
    ShowContextMenu(event->globalPos(), QAccessible::isActive());
}

void ResultView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The caret is painted only while the pane has the focus, so both gaining and losing it need a
    // repaint.
    viewport()->update();
}

void ResultView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// One table for the pane's own key handling and for AddZoomKeys, so that both answer to the same
// keys. It is built at the first call, because keyBindings gives the keys of the platform in use.
const std::vector<ZoomKey>& ZoomKeys()
{
    static const std::vector<ZoomKey> keys{
        {QKeySequence::keyBindings(QKeySequence::ZoomIn) + QList{QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &ResultView::ZoomIn},
        {QKeySequence::keyBindings(QKeySequence::ZoomOut), &ResultView::ZoomOut},
        {{QKeySequence(Qt::CTRL | Qt::Key_0)}, &ResultView::ResetZoom},
    };
    return keys;
}

// Makes the zoom keys work while the focus is elsewhere in the window. The shortcuts belong to the
// window, and their connections end with the pane if it goes first.
void AddZoomKeys(QWidget& window, ResultView& pane)
{
    for (const ZoomKey& zoom : ZoomKeys()) {
        auto* shortcut = new QShortcut(&window);
        shortcut->setKeys(zoom.keys);
        QObject::connect(shortcut, &QShortcut::activated, &pane, zoom.zoom);
    }
}

} // namespace velmira
