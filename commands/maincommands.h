// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's commands without any widget: what each command does to the
// header, the header hint, the plate, the count, the browsing mode, the trees and
// the result pane, and in which order. The window and the query tool each
// implement MainDisplay and drive these commands; neither repeats their logic.
//
// A failed step throws Failure (core/failure.h) after the effects of the steps
// before it have been done; the caller shows the error box.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/foldedsearch.h"
#include "core/listedresult.h"
#include "core/outline.h"
#include "core/readerstate.h"
#include "core/result.h"

namespace velmira {

enum class BrowsingMode { SuraList, WordTree, TopicTree };

// Tevbe, the one sura that does not open with the Bismillah.
inline constexpr int kSuraWithoutBismillah = 9;

// What the window reports of the tree node selected when a tree is clicked.
struct SelectedNode {
    std::string text; // Windows-1254
    bool hasChildren = false;
};

// The main window's display elements, as the commands change them. All texts are
// Windows-1254 bytes.
class MainDisplay {
public:
    virtual ~MainDisplay() = default;

    // The header over the result pane names what the pane lists.
    virtual void SetHeader(const std::string& text) = 0;
    // The header's hint: the full name of the topic listed (the header cuts a
    // long one), shown on resting the pointer on the header while the flag is on.
    virtual void SetHeaderHint(const std::string& text) = 0;
    virtual void SetHintShown(bool shown) = 0;
    // The plate behind the header. Showing a plate that is already visible
    // changes nothing.
    virtual void SetPlateVisible(bool visible) = 0;
    // The verse count under the result pane.
    virtual void SetCount(const std::string& text) = 0;
    // Shows the list control of the mode and hides the other two.
    virtual void SetBrowsingMode(BrowsingMode mode) = 0;
    // Replaces the sura list's entries.
    virtual void FillSuraList(const std::vector<std::string>& entries) = 0;
    // The outline of the word tree (mode WordTree) or the topic tree (TopicTree)
    // had its nodes replaced, also by a load that failed half-way: rebuild that
    // tree from it, collapsed and with nothing selected.
    virtual void ShowTree(BrowsingMode mode, const Outline& outline) = 0;
    virtual ResultPane& Pane() = 0;
    // A message box with the caption "Velmira" and one OK button; returns when
    // it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // Gives the search box the keyboard focus (which selects its whole text).
    virtual void FocusSearchBox() = 0;
    // Shows the dictionary window, or brings it to the front when on screen.
    virtual void ShowDictionary() = 0;
};

class MainCommands {
public:
    explicit MainCommands(MainDisplay& display) : display_(display) {}

    // Start-up, while the window is built: hide the plate, empty the header,
    // load the sura names, empty the pane, empty the count, sura-list mode, fill
    // the sura list from the names file. A failure skips the remaining steps.
    void Start();

    // The three mode buttons.
    void SuraListMode();
    void WordTreeMode();
    void TopicTreeMode();

    // A pick in the sura list: position counted from 0 and the entry's text;
    // position -1 (no entry selected) does nothing. The plate shows over every
    // sura but kSuraWithoutBismillah.
    void ReadSura(int position, const std::string& entryText);
    // A click in the word or topic tree; nullopt (no node selected) does nothing.
    void WordLookup(const std::optional<SelectedNode>& node);
    void TopicLookup(const std::optional<SelectedNode>& node);
    // The search button, with the search box's text exactly as typed. Under
    // kMinSearchLength it only shows its message and focuses the search box.
    void QuickSearch(const std::string& searchBoxText);
    // Ayrıntılı Arama: lists as the quick search does, every match marked.
    // A query that cannot run only shows its message and leaves the page as
    // it was; false then.
    bool DetailedSearch(const SearchQuery& query);
    // A bar of the chart: the verses of the sura that the charted result
    // listed, in its order and with its marks, under the header naming the
    // sura within the result's header, and their count. A sura the result
    // does not list touches nothing; false then.
    bool ListSuraHits(const ListedResult& result, int sura);
    // The dictionary button.
    void Dictionary();

    const ReaderState& State() const { return state_; }
    // Whether the pane lists a sura as the sura reader reads it (the last
    // command that filled it was ReadSura), rather than a lookup's result.
    bool ListsSura() const { return listsSura_; }
    // The window filled the pane by a command of its own (the bookmarks
    // list): the pane no longer lists a sura.
    void PaneFilledByWindow() { listsSura_ = false; }
    // The sura list's entries as filled at start-up (empty before).
    const std::vector<std::string>& SuraList() const { return suraList_; }
    const Outline& WordOutline() const { return wordOutline_; }
    const Outline& TopicOutline() const { return topicOutline_; }

private:
    // DetailedSearch for a query in Arabic letters, in the verses' Arabic.
    bool ArabicDetailedSearch(const SearchQuery& query);
    // A detailed search's page: the pane emptied, "Aranıyor", the header, then
    // what list() appends; its message when it found nothing.
    void ListSearch(const std::string& header, const std::function<bool()>& list);
    // Empties the display, switches to the mode and reloads its tree.
    void TreeMode(BrowsingMode mode, Outline& outline, const std::string& path);

    MainDisplay& display_;
    ReaderState state_;
    std::vector<std::string> suraList_;
    Outline wordOutline_;
    Outline topicOutline_;
    bool listsSura_ = false;
};

} // namespace velmira
