// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/history.h"

#include <utility>

namespace velmira {

// Builds the commands that a reading history is made of and moves through the entries recorded.
// Fields a kind does not use stay at fixed empty values, so comparing two commands tells whether
// they ask for the same thing. current_ is an index into entries_ and shown_ says whether that
// entry's page is on screen; recording and moving update the two together.
HistoryCommand SuraCommand(int sura)
{
    return {HistoryKind::Sura, {}, sura, 0, std::nullopt, nullptr};
}

HistoryCommand WordCommand(std::string_view node)
{
    return {HistoryKind::Word, std::string(node), 0, 0, std::nullopt, nullptr};
}

HistoryCommand TopicCommand(std::string_view node)
{
    return {HistoryKind::Topic, std::string(node), 0, 0, std::nullopt, nullptr};
}

HistoryCommand SearchCommand(std::string_view text)
{
    return {HistoryKind::Search, std::string(text), 0, 0, std::nullopt, nullptr};
}

HistoryCommand VerseCommand(int sura, int verse)
{
    return {HistoryKind::Verse, {}, sura, verse, std::nullopt, nullptr};
}

HistoryCommand DetailedSearchCommand(const SearchQuery& query)
{
    return {HistoryKind::DetailedSearch, {}, 0, 0, query, nullptr};
}

HistoryCommand BookmarksCommand()
{
    return {HistoryKind::Bookmarks, {}, 0, 0, std::nullopt, nullptr};
}

HistoryCommand SuraHitsCommand(std::shared_ptr<const ListedResult> result, int sura)
{
    return {HistoryKind::SuraHits, {}, sura, 0, std::nullopt, std::move(result)};
}

void ReadingHistory::Record(HistoryEntry entry)
{
    if (!entries_.empty() && entries_[current_].command == entry.command) {
        entries_[current_] = std::move(entry);
        shown_ = true;
        return;
    }
    // With A, B and C recorded and A current, recording D drops B and C and leaves A, D with
    // current_ at 1.
    if (!entries_.empty())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, entries_.end());
    entries_.push_back(std::move(entry));
    while (entries_.size() > capacity_)
        entries_.pop_front();
    current_ = entries_.size() - 1;
    shown_ = true;
}

void ReadingHistory::KeepPlace(const PanePlace& here)
{
    // After Leave the pane holds something else, whose scroll and selection would overwrite the
    // place kept for the entry.
    if (shown_ && !entries_.empty())
        entries_[current_].place.pane = here;
}

bool ReadingHistory::CanGoBack() const
{
    // Even at index 0 there is a step back while the entry's own page is off screen.
    return !entries_.empty() && (current_ > 0 || !shown_);
}

std::optional<HistoryEntry> ReadingHistory::Back(const PanePlace& here)
{
    if (!CanGoBack())
        return std::nullopt;
    // The place is kept before current_ moves, or it would land in the entry being returned to.
    KeepPlace(here);
    // A page emptied by a mode button comes back first.
    if (shown_)
        --current_;
    shown_ = true;
    return entries_[current_];
}

std::optional<HistoryEntry> ReadingHistory::Forward(const PanePlace& here)
{
    if (!CanGoForward())
        return std::nullopt;
    KeepPlace(here);
    ++current_;
    shown_ = true;
    return entries_[current_];
}

} // namespace velmira
