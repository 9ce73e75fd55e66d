// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the main window has shown, for going back and forward through it. Each
// entry keeps what to run again (the command's kind and argument, never the
// lines it listed, as every command reads its files anew; only a chart's bar
// keeps the result the chart was opened for, which it lists a part of) and the
// place the reader left its page at: the mode, the list's or tree's current
// item, the pane's scroll position and selection.
//
// A new command after going back drops the entries ahead; the oldest entry
// goes beyond the capacity. Going back or forward records nothing. When the
// page shown is no longer the current entry's (a mode button emptied it), back
// first brings that entry's page again.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/maincommands.h"
#include "core/foldedsearch.h"

namespace velmira {

// The commands that make an entry; a new kind is one more line here and one
// where the window says how it runs again.
enum class HistoryKind : std::uint8_t {
    Sura,           // number: the sura read
    Word,           // text: the word tree's node listed
    Topic,          // text: the topic tree's node listed
    Search,         // text: the search box's text
    Verse,          // number and verse: the verse opened, in its sura
    DetailedSearch, // query: what Ayrıntılı Arama was asked
    Bookmarks,      // the bookmarks as they are when listed
    SuraHits,       // number and listed: a chart's bar, the sura's verses of the charted result
};

struct HistoryCommand {
    HistoryKind kind = HistoryKind::Sura;
    std::string text; // Windows-1254, as the command took it
    int number = 0;
    int verse = 0;
    std::optional<SearchQuery> query;
    // The same result for every bar of one chart: equal while it is the same.
    std::shared_ptr<const ListedResult> listed;
    bool operator==(const HistoryCommand&) const = default;
};

[[nodiscard]] HistoryCommand SuraCommand(int sura);
[[nodiscard]] HistoryCommand WordCommand(std::string_view node);
[[nodiscard]] HistoryCommand TopicCommand(std::string_view node);
[[nodiscard]] HistoryCommand SearchCommand(std::string_view text);
[[nodiscard]] HistoryCommand VerseCommand(int sura, int verse);
[[nodiscard]] HistoryCommand DetailedSearchCommand(const SearchQuery& query);
[[nodiscard]] HistoryCommand BookmarksCommand();
[[nodiscard]] HistoryCommand SuraHitsCommand(std::shared_ptr<const ListedResult> result, int sura);

// Where the reader is in the result pane.
struct PanePlace {
    int scroll = 0; // the pane's scroll bar
    int anchor = 0; // the pane's selection, from anchor to caret
    int caret = 0;
    // The line at the top of the pane and how far its top stands from the
    // pane's: the pane measures rows as it shows them, so the same scroll bar
    // value can show another row once the command has run again.
    int topLine = 0;
    int topLineY = 0;
    bool operator==(const PanePlace&) const = default;
};

// Where the reader was on an entry's page: the mode and the item the command
// was given from, and the pane as the reader left it.
struct HistoryPlace {
    BrowsingMode mode = BrowsingMode::SuraList;
    // The current item of the mode's list or tree: its row under its parent at
    // each depth from the top; empty when there is none.
    std::vector<int> item;
    PanePlace pane;
    bool operator==(const HistoryPlace&) const = default;
};

struct HistoryEntry {
    HistoryCommand command;
    HistoryPlace place;
    bool operator==(const HistoryEntry&) const = default;
};

class ReadingHistory {
public:
    static constexpr std::size_t kCapacity = 100;

    explicit ReadingHistory(std::size_t capacity = kCapacity) : capacity_(capacity) {}

    // A command has run and shows its page: its entry comes after the current
    // one and becomes current. The current entry's own command run again (the
    // bookmarks listed anew after one is removed, a search made again after a
    // mode button) takes its place instead, and the entries ahead stay.
    void Record(HistoryEntry entry);
    // The reader's place in the current entry's pane, while its page shows.
    // (The click that gives the next command has already moved the list's
    // item, so the item stays the one the entry's command was given from.)
    void KeepPlace(const PanePlace& here);
    // The page shown is no longer the current entry's.
    void Leave() { shown_ = false; }

    [[nodiscard]] bool CanGoBack() const;
    [[nodiscard]] bool CanGoForward() const { return current_ + 1 < entries_.size(); }
    // Keeps here as the current page's place, moves and gives the entry to
    // show; nothing moves (and nullopt) at either end.
    std::optional<HistoryEntry> Back(const PanePlace& here);
    std::optional<HistoryEntry> Forward(const PanePlace& here);

    [[nodiscard]] const std::deque<HistoryEntry>& Entries() const { return entries_; }
    // The current entry's index; meaningless while there is none.
    [[nodiscard]] std::size_t CurrentIndex() const { return current_; }
    // Whether the page shown is the current entry's.
    [[nodiscard]] bool Shown() const { return shown_; }

private:
    std::size_t capacity_;
    std::deque<HistoryEntry> entries_;
    std::size_t current_ = 0;
    bool shown_ = false;
};

} // namespace velmira
