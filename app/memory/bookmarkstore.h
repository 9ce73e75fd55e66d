// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reader's bookmarks (core/bookmarks.h), read from their file the first
// time they are needed and written whole after every change. A damaged file
// is moved aside and a message box says where it went; a file or folder that
// cannot be read or written keeps the bookmarks in memory for the session,
// with a message box that says so once.

#include <QObject>
#include <QPointer>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/bookmarks.h"

class QWidget;

namespace velmira {

class BookmarkStore : public QObject {
    Q_OBJECT

public:
    // file: nowhere when none; window: what the message boxes centre over.
    BookmarkStore(std::optional<std::filesystem::path> file, QWidget* window);
    // The file of $XDG_DATA_HOME and $HOME as the environment gives them now.
    [[nodiscard]] static std::optional<std::filesystem::path> FileOfEnvironment();

    // Oldest first, as kept.
    [[nodiscard]] const std::vector<Bookmark>& All();
    [[nodiscard]] const Bookmark* Find(VerseId verse);
    // Adds the verse, or takes the new note for a verse already there.
    void Add(VerseId verse, const std::string& note);
    void Remove(VerseId verse);

    // The time a new bookmark is stamped with (tests set their own).
    std::function<std::time_t()> now = [] { return std::time(nullptr); };

signals:
    void Changed();

private:
    void Load();
    void Save();
    void Tell(const QString& text);

    std::optional<std::filesystem::path> file_;
    QPointer<QWidget> window_;
    std::vector<Bookmark> bookmarks_;
    bool loaded_ = false;
    // The file is not to be written: it could not be read and is still there.
    bool keepOff_ = false;
    bool toldUnwritable_ = false;
};

} // namespace velmira
