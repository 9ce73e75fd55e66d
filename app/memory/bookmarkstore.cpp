// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memory/bookmarkstore.h"

#include <QDir>
#include <QWidget>
#include <cstdlib>
#include <utility>

#include "core/userfiles.h"
#include "platform/messageboxes.h"

namespace velmira {
namespace {

QString PathText(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

} // namespace

BookmarkStore::BookmarkStore(std::optional<std::filesystem::path> file, QWidget* window)
    : QObject(window), file_(std::move(file)), window_(window)
{
}

std::optional<std::filesystem::path> BookmarkStore::FileOfEnvironment()
{
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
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
        Tell(
            QString::fromUtf8("Yer imleri dosyası bozuk olduğu için okunamadı. Dosya silinmedi, şuraya taşındı:\n%1\n\n"
                              "Yeni yer imleri %2 dosyasına kaydedilecek.")
                .arg(PathText(load.movedTo), PathText(*file_)));
        return;
    case BookmarksLoad::Outcome::Unreadable:
        keepOff_ = true;
        Tell(QString::fromUtf8("Yer imleri dosyası okunamadı:\n%1\n\n"
                               "Dosyaya dokunulmadı. Bu oturumda eklenen yer imleri yalnızca program "
                               "kapanana dek tutulacak.")
                 .arg(QString::fromStdString(load.problem)));
        return;
    }
}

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
    emit Changed();
}

void BookmarkStore::Remove(VerseId verse)
{
    Load();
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
    if (error.empty() || toldUnwritable_)
        return;
    toldUnwritable_ = true;
    Tell(QString::fromUtf8("Yer imleri kaydedilemedi:\n%1\n\n"
                           "Yer imleri program kapanana dek tutulacak; kaydedilemeyen her değişiklik "
                           "kapanınca kaybolur.")
             .arg(QString::fromStdString(error)));
}

} // namespace velmira
