// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/bookmarks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "core/jsontext.h"
#include "core/userfiles.h"

namespace velmira {
namespace {

// Turns a list of bookmarks into JSON text and back, edits such a list in memory, and reads it
// from the user's file. ReadBookmarks passes the file's bytes to ParseBookmarks, which checks each
// item with BookmarkOf and gives up the whole list at the first problem. LoadBookmarks does the
// same and then tries to move a damaged file out of the way. A list holds at most one bookmark a
// verse, a rule that both ParseBookmarks and AddBookmark keep. FormatBookmarks only returns text;
// storing it is the caller's part.
constexpr int kSuras = 114;
// Far above the longest sura's 286; refuses a number that cannot be a verse.
constexpr int kMostVerses = 1000;

// index counts from 0 and the message from 1: index 2 reads "bookmark 3: ...".
std::string Entry(std::size_t index, std::string_view what)
{
    return "bookmark " + std::to_string(index + 1) + ": " + std::string(what);
}

// Gives the bookmark, or the text of the first problem met. sura and verse are required; note and
// added may be absent and then stay empty, but must be strings when present. The form of added is
// not checked, and other fields are passed over.
std::variant<Bookmark, std::string> BookmarkOf(const JsonValue& value, std::size_t index)
{
    const JsonObject* object = value.Object();
    if (!object)
        return Entry(index, "not an object");
    Bookmark bookmark;
    const auto sura = object->find("sura");
    // The order matters: find, then Integer, which fills the field, then the range tests on what
    // it filled.
    if (sura == object->end() || !sura->second.Integer(bookmark.verse.sura) || bookmark.verse.sura < 1
        || bookmark.verse.sura > kSuras)
        return Entry(index, "\"sura\" is not a sura's number, 1 to 114");
    const auto verse = object->find("verse");
    if (verse == object->end() || !verse->second.Integer(bookmark.verse.verse) || bookmark.verse.verse < 1
        || bookmark.verse.verse > kMostVerses)
        return Entry(index, "\"verse\" is not a verse's number");
    if (const auto note = object->find("note"); note != object->end()) {
        if (!note->second.String())
            return Entry(index, "\"note\" is not a string");
        bookmark.note = *note->second.String();
    }
    if (const auto added = object->find("added"); added != object->end()) {
        if (!added->second.String())
            return Entry(index, "\"added\" is not a string");
        bookmark.added = *added->second.String();
    }
    return bookmark;
}

// The stamp is in UTC and goes down to the second, so two damaged files within one second get the
// same name; LoadBookmarks then adds a number. A time of 0 gives ".bad-19700101-000000" after the
// file's name.
std::string BadName(const std::filesystem::path& file, std::time_t now)
{
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    return file.filename().string() + ".bad-" + stamp;
}

} // namespace

// In UTC, as the closing Z says: 0 gives 1970-01-01T00:00:00Z.
std::string BookmarkTime(std::time_t when)
{
    std::tm parts{};
    gmtime_r(&when, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return stamp;
}

std::optional<std::filesystem::path> BookmarksFile(std::string_view xdgDataHome, std::string_view home)
{
    const std::filesystem::path data(xdgDataHome);
    // A relative XDG_DATA_HOME counts as unset, as it would otherwise change with the working
    // directory: "data" with the home /home/a gives /home/a/.local/share/velmira/bookmarks.json.
    if (!xdgDataHome.empty() && data.is_absolute())
        return data / "velmira" / "bookmarks.json";
    if (home.empty())
        return std::nullopt;
    return std::filesystem::path(home) / ".local" / "share" / "velmira" / "bookmarks.json";
}

std::string FormatBookmarks(const std::vector<Bookmark>& bookmarks)
{
    std::string json = "{\n  \"version\": 1,\n  \"bookmarks\": [";
    for (std::size_t i = 0; i < bookmarks.size(); ++i) {
        const Bookmark& bookmark = bookmarks[i];
        // The comma goes before each entry but the first, since JSON allows none after the last.
        json += i == 0 ? "\n    " : ",\n    ";
        json += "{\"sura\": " + std::to_string(bookmark.verse.sura)
                + ", \"verse\": " + std::to_string(bookmark.verse.verse) + ", \"note\": ";
        // The note is the user's own text and may hold quotes or line breaks, so it goes through
        // the JSON writer rather than being joined on as it is.
        AppendJsonUtf8(json, bookmark.note);
        json += ", \"added\": ";
        AppendJsonUtf8(json, bookmark.added);
        json += "}";
    }
    // An empty list closes on the same line, as "bookmarks": [].
    json += bookmarks.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return json;
}

std::variant<std::vector<Bookmark>, std::string> ParseBookmarks(std::string_view json)
{
    const auto parsed = ParseJson(json);
    if (const auto* error = std::get_if<JsonError>(&parsed))
        return "not JSON at byte " + std::to_string(error->offset + 1) + ": " + error->message;
    const JsonObject* top = std::get<JsonValue>(parsed).Object();
    if (!top)
        return std::string("not a JSON object");
    int version = 0;
    const auto versionField = top->find("version");
    if (versionField == top->end() || !versionField->second.Integer(version))
        return std::string("no \"version\" number");
    // Any other version is refused whole, which LoadBookmarks treats like damage: the file is
    // moved aside.
    if (version != 1)
        return "version " + std::to_string(version) + ", not 1";
    const auto list = top->find("bookmarks");
    if (list == top->end() || !list->second.Array())
        return std::string("no \"bookmarks\" list");
    std::vector<Bookmark> bookmarks;
    for (const JsonValue& item : *list->second.Array()) {
        // Every item before this one was either added or ended the parse, so the size of the list
        // is also this item's index.
        auto bookmark = BookmarkOf(item, bookmarks.size());
        if (auto* problem = std::get_if<std::string>(&bookmark))
            return std::move(*problem);
        Bookmark& got = std::get<Bookmark>(bookmark);
        // Two entries for one verse make the whole text invalid, as neither note could be chosen
        // over the other.
        if (FindBookmark(bookmarks, got.verse))
            return Entry(bookmarks.size(), "the verse has a bookmark before it");
        bookmarks.push_back(std::move(got));
    }
    return bookmarks;
}

// The pointer is into the caller's vector and holds only until that vector is changed; null when
// the verse has no bookmark.
const Bookmark* FindBookmark(const std::vector<Bookmark>& bookmarks, VerseId verse)
{
    const auto found =
        std::find_if(bookmarks.begin(), bookmarks.end(), [&](const Bookmark& b) { return b.verse == verse; });
    return found == bookmarks.end() ? nullptr : &*found;
}

bool AddBookmark(std::vector<Bookmark>& bookmarks, VerseId verse, std::string_view note, std::string_view added)
{
    for (Bookmark& bookmark : bookmarks) {
        if (bookmark.verse == verse) {
            // Only the note changes: the place in the list and the first added time stay, and the
            // added passed in is not used.
            bookmark.note = note;
            return false;
        }
    }
    bookmarks.push_back(Bookmark{verse, std::string(note), std::string(added)});
    return true;
}

bool RemoveBookmark(std::vector<Bookmark>& bookmarks, VerseId verse)
{
    const auto before = bookmarks.size();
    std::erase_if(bookmarks, [&](const Bookmark& b) { return b.verse == verse; });
    return bookmarks.size() != before;
}

// A missing file is no error: it returns the default outcome, Missing, with an empty problem. A
// failed read and a failed parse both give Unreadable and differ only in the problem's text.
BookmarksLoad ReadBookmarks(const std::filesystem::path& file)
{
    BookmarksLoad load;
    FileRead read = ReadUserFile(file);
    if (read.missing)
        return load;
    if (!read.error.empty()) {
        load.outcome = BookmarksLoad::Outcome::Unreadable;
        load.problem = std::move(read.error);
        return load;
    }
    auto parsed = ParseBookmarks(read.bytes);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        load.outcome = BookmarksLoad::Outcome::Unreadable;
        load.problem = file.string() + ": " + *problem;
        return load;
    }
    load.outcome = BookmarksLoad::Outcome::Loaded;
    load.bookmarks = std::move(std::get<std::vector<Bookmark>>(parsed));
    return load;
}

BookmarksLoad LoadBookmarks(const std::filesystem::path& file, std::time_t now)
{
    BookmarksLoad load = ReadBookmarks(file);
    if (load.outcome != BookmarksLoad::Outcome::Unreadable)
        return load;
    // Only a file that was read and is not bookmarks goes aside; one that
    // could not be read at all stays for the person to look at.
    const FileRead read = ReadUserFile(file);
    // ReadBookmarks gives one outcome for both cases, so the second read tells them apart: if it
    // succeeds, the contents were at fault. A file gone by now leaves nothing to move.
    if (!read.error.empty() || read.missing)
        return load;
    const std::string base = BadName(file, now);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The new name is in the same folder, since neither a hard link nor a rename can cross
        // file systems. The first try has no number, the second ends in -2 and the last in -100.
        std::filesystem::path aside =
            file.parent_path() / (attempt == 0 ? base : base + "-" + std::to_string(attempt + 1));
        // link then unlink: never replaces a file already of that name.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            // At this point the file has both names. If the old one cannot be removed, the new one
            // is taken away again and the outcome stays Unreadable. errno is saved first because
            // the second unlink may change it.
            if (::unlink(file.c_str()) != 0) {
                const int error = errno;
                ::unlink(aside.c_str());
                load.problem += std::string("; cannot move it aside: ") + std::strerror(error);
                return load;
            }
            load.outcome = BookmarksLoad::Outcome::MovedAside;
            load.movedTo = std::move(aside);
            return load;
        }
        if (errno == EPERM || errno == EOPNOTSUPP) {
            // A file system without hard links: a plain rename, once the name is seen free.
            std::error_code taken;
            // rename would silently replace a file of that name, so a name that cannot be checked
            // counts as taken too.
            if (std::filesystem::exists(aside, taken) || taken)
                continue;
            if (::rename(file.c_str(), aside.c_str()) == 0) {
                load.outcome = BookmarksLoad::Outcome::MovedAside;
                load.movedTo = std::move(aside);
                return load;
            }
        }
        // Only a taken name is worth another try. After a failed rename above, errno is the
        // rename's, and that is what gets reported.
        if (errno != EEXIST) {
            load.problem += std::string("; cannot move it aside: ") + std::strerror(errno);
            return load;
        }
    }
    // The outcome is still Unreadable here, so the caller knows that the file is in its old place
    // and must not be written over.
    load.problem += "; cannot move it aside: every name is taken";
    return load;
}

} // namespace velmira
