// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user's bookmarks: verses with an optional note, kept in
// $XDG_DATA_HOME/velmira/bookmarks.json beside (never inside) the data folder
// that velmira-data fills there. The reader adds and removes them; the query
// tool lists them. A file that cannot be read as bookmarks is moved aside,
// never written over.
//
//   {
//     "version": 1,
//     "bookmarks": [
//       {"sura": 2, "verse": 255, "note": "Ayetel kürsi", "added": "2027-01-02T12:00:00Z"}
//     ]
//   }
//
// The list is kept in the order the verses were first added, newest last.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/result.h"

namespace velmira {

struct Bookmark {
    VerseId verse;
    std::string note;  // UTF-8, may be empty, may hold line breaks
    std::string added; // UTC, as 2027-01-02T12:00:00Z
    bool operator==(const Bookmark&) const = default;
};

// The time as a bookmark's "added".
[[nodiscard]] std::string BookmarkTime(std::time_t when);

// $XDG_DATA_HOME/velmira/bookmarks.json, or under ~/.local/share; nothing
// without either.
[[nodiscard]] std::optional<std::filesystem::path> BookmarksFile(std::string_view xdgDataHome, std::string_view home);

[[nodiscard]] std::string FormatBookmarks(const std::vector<Bookmark>& bookmarks);
// Why the text is no bookmark file (English), or its bookmarks.
[[nodiscard]] std::variant<std::vector<Bookmark>, std::string> ParseBookmarks(std::string_view json);

// Adds the verse as the newest bookmark; a verse already there keeps its place
// and takes the new note. True when it was new.
bool AddBookmark(std::vector<Bookmark>& bookmarks, VerseId verse, std::string_view note, std::string_view added);
// False when the verse had no bookmark.
bool RemoveBookmark(std::vector<Bookmark>& bookmarks, VerseId verse);
[[nodiscard]] const Bookmark* FindBookmark(const std::vector<Bookmark>& bookmarks, VerseId verse);

struct BookmarksLoad {
    enum class Outcome {
        Missing,    // no file yet: no bookmarks
        Loaded,     // read
        MovedAside, // damaged, now at movedTo; a new file may be written
        Unreadable, // could not be read, or damaged and could not be moved: left alone, not to be written over
    };
    Outcome outcome = Outcome::Missing;
    std::vector<Bookmark> bookmarks;
    std::filesystem::path movedTo;
    std::string problem; // English: what was wrong with the file
};

// Reads the file; a damaged one is renamed to bookmarks.json.bad-<time> (the
// time as 20270102-120000, with a number after it when that name is taken).
[[nodiscard]] BookmarksLoad LoadBookmarks(const std::filesystem::path& file, std::time_t now);
// Only reads: a damaged file is reported, and stays where it is.
[[nodiscard]] BookmarksLoad ReadBookmarks(const std::filesystem::path& file);

} // namespace velmira
