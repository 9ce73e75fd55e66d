// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Back and forward through the main window's pages: Alt+Left and Alt+Right,
// the mouse's back and forward buttons anywhere over the window, and "Geri"
// and "İleri" at the end of the result pane's menu, each enabled as it applies.
//
// The window opens a HistoryStep where each command runs. A step that shows a
// page of its own, with a header, becomes an entry; any other (a mode button)
// leaves the entry's page when it changes what the pane shows. Going back or
// forward runs the entry's command again as the window runs it (which tells a
// screen reader its header and count), then puts back the mode's list or tree
// item and the pane's scroll and selection.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "commands/history.h"

class QMenu;
class QWidget;

namespace velmira {

class HintLabel;
class OutlineView;
class ResultView;
class SuraListBox;

// What a page is on screen: the controls an entry's place is read from and put
// back into.
struct HistoryControls {
    SuraListBox* suraList = nullptr;
    OutlineView* wordTree = nullptr;
    OutlineView* topicTree = nullptr;
    ResultView* pane = nullptr;
    HintLabel* header = nullptr;
    HintLabel* count = nullptr;
};

class WindowHistory : public QObject {
    Q_OBJECT

public:
    // How the window runs a command again; true when it showed its page.
    using RunAgain = std::function<bool(const HistoryCommand&)>;

    // browse shows a mode's list as its button does.
    WindowHistory(QWidget& window, const HistoryControls& controls, std::function<void(BrowsingMode)> browse);
    ~WindowHistory() override;

    // One line per kind where the window is built.
    void RunsAgain(HistoryKind kind, RunAgain run);

    // As the keys do: false, and nothing changes, at either end.
    bool Back();
    bool Forward();

    [[nodiscard]] const ReadingHistory& Entries() const { return history_; }
    // The reader's place now, as an entry keeps it.
    [[nodiscard]] HistoryPlace PlaceNow() const;
    [[nodiscard]] PanePlace PaneNow() const;

    [[nodiscard]] static QKeySequence BackKey();
    [[nodiscard]] static QKeySequence ForwardKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class HistoryStep;

    // What the page shows, to tell whether a command changed it.
    struct Page {
        QString header;
        QString count;
        int characters = 0;
        int lines = 0;
        bool operator==(const Page&) const = default;
    };
    [[nodiscard]] Page PageNow() const;
    [[nodiscard]] BrowsingMode ModeNow() const;

    void Begin(const std::optional<HistoryCommand>& command);
    void End();
    bool Show(const std::optional<HistoryEntry>& entry);
    void PutItem(const HistoryPlace& place);
    void PutPane(const HistoryPlace& place);
    void AddToMenu(QMenu* menu);

    QWidget& window_;
    HistoryControls controls_;
    std::function<void(BrowsingMode)> browse_;
    std::map<HistoryKind, RunAgain> runs_;
    ReadingHistory history_;
    int depth_ = 0;
    bool replaying_ = false;
    std::optional<HistoryCommand> command_;
    Page before_;
};

// One command of the window while it runs: the place left is kept before it,
// and its entry recorded after it when it showed a page of its own. A step
// inside another (the sura read as a verse opens) is the outer one's.
class HistoryStep {
public:
    explicit HistoryStep(WindowHistory* history, std::optional<HistoryCommand> command = std::nullopt);
    ~HistoryStep();
    HistoryStep(const HistoryStep&) = delete;
    HistoryStep& operator=(const HistoryStep&) = delete;

private:
    WindowHistory* history_;
};

} // namespace velmira
