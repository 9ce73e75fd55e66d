// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bookmark list of the main window, written as a lookup writes its verses:
// the header "Yer imleri", then for each bookmark, newest first, the verse's
// text, its note on lines of their own that begin "Not: " (the note is the
// reader's, not translation text) and the verse's reference line, then the
// count. Every line names its bookmark's verse.

#include <string>
#include <vector>

#include "commands/maincommands.h"
#include "core/readerstate.h"
#include "core/result.h"

namespace velmira {

// One bookmark as the list shows it; the note's lines in Windows-1254, none
// for a bookmark without a note.
struct ListedBookmark {
    VerseId verse;
    std::vector<std::string> note;
};

// The header the list shows (Windows-1254).
inline constexpr const char* kBookmarksHeader = "Yer imleri";
// What each note line begins with.
inline constexpr const char* kNoteMark = "Not: ";
// The one line of an empty list (Windows-1254: "Henüz yer imi yok; bir ayette
// Ctrl+D ile eklenir.").
inline constexpr const char* kNoBookmarksLine = "Hen\xFCz yer imi yok; bir ayette Ctrl+D ile eklenir.";

// Lists the bookmarks in the order given. A verse that cannot be read throws
// Failure after the bookmarks before it have been listed.
void ListBookmarks(const ReaderState& names, const std::vector<ListedBookmark>& bookmarks, MainDisplay& display);

} // namespace velmira
