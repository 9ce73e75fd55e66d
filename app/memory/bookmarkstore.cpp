// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memory/bookmarkstore.h"

#include <QWidget>
#include <cstdlib>
#include <utility>

#include "core/language.h"
#include "core/userfiles.h"
#include "platform/messageboxes.h"

namespace velmira {
// Keeps the bookmarks in memory and copies them to their file. All, Find, Add and Remove each call
// Load first, which does its work only once. Add and Remove then change the list, save it whole
// and emit Changed, in that order. Without a file, or after one that could not be read, the list
// lives only as long as the store.
BookmarkStore::BookmarkStore(std::optional<std::filesystem::path> file, QWidget* window)
    : QObject(window), file_(std::move(file)), window_(window)
{
}

std::optional<std::filesystem::path> BookmarkStore::FileOfEnvironment()
{
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An unset variable is passed as an empty string, since a std::string cannot be built from a
    // null pointer.
    return BookmarksFile(xdgDataHome ? xdgDataHome : "", home ? home : "");
}

void BookmarkStore::Tell(const QString& text)
{
    ShowUserMessage(window_.data(), text);
}

void BookmarkStore::Load()
{
    if (loaded_)
        return;
    // Set before reading, so a failed load is not tried again and a call arriving while a message
    // is up does not read the file twice.
    loaded_ = true;
    if (!file_)
        return;
    const BookmarksLoad load = LoadBookmarks(*file_, std::time(nullptr));
    switch (load.outcome) {
    case BookmarksLoad::Outcome::Missing:
        return;
    case BookmarksLoad::Outcome::Loaded:
        bookmarks_ = load.bookmarks;
        return;
    case BookmarksLoad::Outcome::MovedAside:
        Tell(QString::fromStdString(
            WindowText("The bookmark file was damaged and could not be read. It was not deleted but "
                       "moved to:\n%1\n\nNew bookmarks will be saved in %2.",
                       {load.movedTo.string(), file_->string()})));
        // The list stays empty and keepOff_ stays false, so the next Save writes a new file at the
        // old path.
        return;
    case BookmarksLoad::Outcome::Unreadable:
        // Without this the next Save would replace a file that may still hold the reader's
        // bookmarks.
        keepOff_ = true;
        Tell(
            QString::fromStdString(WindowText("The bookmark file could not be read:\n%1\n\nThe file was left as it is. "
                                              "Bookmarks added now are kept only until the program closes.",
                                              {load.problem})));
        return;
    }
}

// The reference is to the live list, so a loop over it must not call Add or Remove.
const std::vector<Bookmark>& BookmarkStore::All()
{
    Load();
    return bookmarks_;
}

const Bookmark* BookmarkStore::Find(VerseId verse)
{
    Load();
    return FindBookmark(bookmarks_, verse);
}

void BookmarkStore::Add(VerseId verse, const std::string& note)
{
    Load();
    AddBookmark(bookmarks_, verse, note, BookmarkTime(now()));
    Save();
    // Sent even when saving failed, because the list in memory has changed all the same.
    emit Changed();
}

void BookmarkStore::Remove(VerseId verse)
{
    Load();
    // A verse without a bookmark causes neither a write nor a signal.
    if (!RemoveBookmark(bookmarks_, verse))
        return;
    Save();
    emit Changed();
}

void BookmarkStore::Save()
{
    if (!file_ || keepOff_)
        return;
    const std::string error = WriteUserFileWhole(*file_, FormatBookmarks(bookmarks_));
    // An empty error means the file was written. After the first message later failures are
    // silent, though each change still tries to write.
    if (error.empty() || toldUnwritable_)
        return;
    toldUnwritable_ = true;
    Tell(QString::fromStdString(WindowText("The bookmarks could not be saved:\n%1\n\nThey are kept until the program "
                                           "closes; what could not be saved is lost then.",
                                           {error})));
}

} // namespace velmira
