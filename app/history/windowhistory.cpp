// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history/windowhistory.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "app/controls/hintlabel.h"
#include "app/controls/outlineview.h"
#include "app/controls/suralistbox.h"
#include "app/resultpane/resultview.h"
#include "core/language.h"

namespace velmira {
namespace {

// Moves the window back and forward through the pages its commands have shown. Begin and End
// bracket a command: Begin keeps the pane's place and a summary of the page, and End compares the
// page with that summary to decide whether to record an entry, leave the current one or do
// nothing. Back and Forward both go through Show, which runs an entry's command again and then
// restores the list or tree item and the pane. Show can only replay kinds that RunsAgain has
// registered, and replaying_ keeps the rerun from being recorded.
std::vector<int> PathOf(QTreeWidgetItem* item)
{
    std::vector<int> path;
    // Climbing from the item and inserting at the front gives the path root first: the third child
    // of the second top-level item becomes {1, 2}. A null item gives an empty path.
    for (; item; item = item->parent()) {
        QTreeWidgetItem* parent = item->parent();
        path.insert(path.begin(), parent ? parent->indexOfChild(item) : item->treeWidget()->indexOfTopLevelItem(item));
    }
    return path;
}

// Undoes PathOf: {1, 2} leads to child 2 of top-level item 1. An index the tree no longer has
// gives null, which also ends the loop.
QTreeWidgetItem* ItemAt(const OutlineView& tree, const std::vector<int>& path)
{
    if (path.empty())
        return nullptr;
    QTreeWidgetItem* item = tree.topLevelItem(path.front());
    for (std::size_t i = 1; item && i < path.size(); ++i)
        item = item->child(path[i]);
    return item;
}

} // namespace

WindowHistory::WindowHistory(QWidget& window, const HistoryControls& controls, std::function<void(BrowsingMode)> browse)
    : QObject(&window), window_(window), controls_(controls), browse_(std::move(browse))
{
    auto* back = new QShortcut(BackKey(), &window_);
    connect(back, &QShortcut::activated, this, &WindowHistory::Back);
    auto* forward = new QShortcut(ForwardKey(), &window_);
    connect(forward, &QShortcut::activated, this, &WindowHistory::Forward);
    connect(controls_.pane, &ResultView::ExtendContextMenu, this, &WindowHistory::AddToMenu);
    // The mouse's side buttons go to whichever control is under the pointer.
    qApp->installEventFilter(this);
}

WindowHistory::~WindowHistory() = default;

QKeySequence WindowHistory::BackKey()
{
    return QKeySequence(Qt::ALT | Qt::Key_Left);
}

QKeySequence WindowHistory::ForwardKey()
{
    return QKeySequence(Qt::ALT | Qt::Key_Right);
}

// A second call for the same kind replaces the first.
void WindowHistory::RunsAgain(HistoryKind kind, RunAgain run)
{
    runs_[kind] = std::move(run);
}

bool WindowHistory::Back()
{
    // Moving again while Show is still at work would shift history_ under the entry being put
    // back.
    if (replaying_)
        return false;
    // The pane's place is read before Show, which replaces what the pane holds.
    return Show(history_.Back(PaneNow()));
}

bool WindowHistory::Forward()
{
    if (replaying_)
        return false;
    return Show(history_.Forward(PaneNow()));
}

bool WindowHistory::Show(const std::optional<HistoryEntry>& entry)
{
    if (!entry)
        return false;
    const auto run = runs_.find(entry->command.kind);
    if (run == runs_.end()) {
        history_.Leave(); // moved, but the window cannot show it
        return false;
    }
    // While this is set, Begin and End return before touching depth_ or history_, so steps opened
    // by the rerun leave no trace. A step has to begin and end on the same side of this flag, or
    // depth_ loses its balance.
    replaying_ = true;
    // A tree's mode empties the pane as it shows, so it comes first.
    if (ModeNow() != entry->place.mode)
        browse_(entry->place.mode);
    const bool shown = run->second(entry->command);
    if (shown) {
        PutItem(entry->place);
        PutPane(entry->place);
    }
    replaying_ = false;
    // The history has already moved to this entry, but its page did not come up, so the entry is
    // left just as for a kind without a runner.
    if (!shown)
        history_.Leave();
    return shown;
}

void WindowHistory::PutItem(const HistoryPlace& place)
{
    // No item stays no item: the page was shown from nowhere in the list.
    if (place.mode == BrowsingMode::SuraList) {
        SuraListBox& list = *controls_.suraList;
        // Row -1 clears the list's current row, which is why currentItem() is tested for null
        // before scrolling.
        const int row = place.item.empty() ? -1 : place.item.front();
        if (row >= list.count() || list.currentRow() == row)
            return;
        {
            // A pick in the list reads its sura; the page is already read.
            const QSignalBlocker quiet(list);
            list.setCurrentRow(row);
        }
        if (list.currentItem())
            list.scrollToItem(list.currentItem());
        return;
    }
    OutlineView& tree = *(place.mode == BrowsingMode::TopicTree ? controls_.topicTree : controls_.wordTree);
    QTreeWidgetItem* item = ItemAt(tree, place.item);
    // An empty path goes on to setCurrentItem with null, which clears the current item; only a
    // path that no longer leads anywhere stops here.
    if (!item && !place.item.empty())
        return; // the tree has changed since
    tree.setCurrentItem(item);
    if (item)
        tree.scrollToItem(item);
}

void WindowHistory::PutPane(const HistoryPlace& place)
{
    ResultView& pane = *controls_.pane;
    const int last = pane.CharacterCount();
    // The page may come back shorter than it was: with 500 characters now, a caret kept at 620
    // lands at 500, the end of the text.
    pane.SetSelection(std::clamp(place.pane.anchor, 0, last), std::clamp(place.pane.caret, 0, last));
    // After the selection, which scrolls its caret into view; then by the
    // line that was at the top, as the rows above it are measured anew.
    QScrollBar& bar = *pane.verticalScrollBar();
    bar.setValue(place.pane.scroll);
    if (place.pane.topLine >= pane.LineCount())
        return;
    const int start = pane.Content().LineStart(place.pane.topLine);
    // Scrolling can change the measurements the offset came from, so it is corrected up to three
    // times. A line kept at -4 and now at 20 gives 24, and the bar moves down by that much. The
    // limit also ends the loop when the bar is at its end and cannot bring the line into place.
    for (int tries = 0; tries < 3; ++tries) {
        const int off = pane.CharacterRect(start).top() - place.pane.topLineY;
        if (off == 0)
            break;
        bar.setValue(bar.value() + off);
    }
}

BrowsingMode WindowHistory::ModeNow() const
{
    // isHidden looks at the control's own state, so the mode is right even while the window is not
    // shown, when isVisible would be false for every control in it.
    if (!controls_.suraList->isHidden())
        return BrowsingMode::SuraList;
    if (!controls_.wordTree->isHidden())
        return BrowsingMode::WordTree;
    return BrowsingMode::TopicTree;
}

HistoryPlace WindowHistory::PlaceNow() const
{
    HistoryPlace place;
    place.mode = ModeNow();
    if (place.mode == BrowsingMode::SuraList) {
        if (controls_.suraList->currentRow() >= 0)
            place.item = {controls_.suraList->currentRow()};
    } else {
        const OutlineView& tree = *(place.mode == BrowsingMode::TopicTree ? controls_.topicTree : controls_.wordTree);
        place.item = PathOf(tree.currentItem());
    }
    place.pane = PaneNow();
    return place;
}

PanePlace WindowHistory::PaneNow() const
{
    const ResultView& pane = *controls_.pane;
    PanePlace place{pane.verticalScrollBar()->value(), pane.Anchor(), pane.CursorPosition(), 0, 0};
    if (pane.LineCount() > 0) {
        // The line at the pane's upper edge may begin above it, so its top is kept too; PutPane
        // needs both to line the text up again.
        place.topLine = pane.LineOf(pane.OffsetAt(QPoint(0, 0)));
        place.topLineY = pane.CharacterRect(pane.Content().LineStart(place.topLine)).top();
    }
    return place;
}

WindowHistory::Page WindowHistory::PageNow() const
{
    // The pane counts by its two sizes, not by its text; End treats pages as the same when these
    // and both labels match.
    return {controls_.header->text(), controls_.count->text(), controls_.pane->CharacterCount(),
            controls_.pane->LineCount()};
}

void WindowHistory::Begin(const std::optional<HistoryCommand>& command)
{
    // Only the outermost step finds 0 here and goes on. A nested one just raises the count,
    // leaving command_ and before_ as the outer step set them.
    if (replaying_ || depth_++ > 0)
        return;
    // Has to happen before the command runs, while the pane still shows the page being left.
    history_.KeepPlace(PaneNow());
    command_ = command;
    before_ = PageNow();
}

void WindowHistory::End()
{
    // Mirrors Begin: a nested step takes the count from 2 to 1 and returns, the outermost takes it
    // to 0 and settles the page.
    if (replaying_ || --depth_ > 0)
        return;
    const std::optional<HistoryCommand> command = std::move(command_);
    // A moved-from optional still holds a value, so it is emptied explicitly.
    command_.reset();
    const Page after = PageNow();
    if (after == before_)
        return; // refused, or the same page again: still the entry's
    if (command && !after.header.isEmpty())
        history_.Record({*command, PlaceNow()});
    else
        history_.Leave();
}

void WindowHistory::AddToMenu(QMenu* menu)
{
    menu->addSeparator();
    QAction* back = menu->addAction(QString::fromStdString(WindowText("Back")), BackKey(), this, &WindowHistory::Back);
    // Read as the menu is being filled, so the state is the one at that opening.
    back->setEnabled(history_.CanGoBack());
    QAction* forward =
        menu->addAction(QString::fromStdString(WindowText("Forward")), ForwardKey(), this, &WindowHistory::Forward);
    forward->setEnabled(history_.CanGoForward());
}

bool WindowHistory::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    // The type test above makes this cast valid, as all three types arrive as QMouseEvent.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::BackButton && mouse->button() != Qt::ForwardButton)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter is on the whole application, so events for other windows, dialogs included, and
    // for objects that are not widgets come by here and are passed on.
    if (!widget || widget->window() != &window_)
        return false;
    // A quick second press comes as a double click, and moves again; the
    // releases are the presses' own.
    if (type != QEvent::MouseButtonRelease) {
        if (mouse->button() == Qt::BackButton)
            Back();
        else
            Forward();
    }
    // Stops the event, so the control under the pointer does not see the side buttons, even when
    // there was no page to move to.
    return true;
}

// With a null history the step does nothing, at either end.
HistoryStep::HistoryStep(WindowHistory* history, std::optional<HistoryCommand> command) : history_(history)
{
    if (history_)
        history_->Begin(command);
}

// Closing in the destructor keeps depth_ balanced when the command returns early or throws.
HistoryStep::~HistoryStep()
{
    if (history_)
        history_->End();
}

} // namespace velmira
