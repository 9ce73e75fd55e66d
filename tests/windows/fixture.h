// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small data folder written by the tests themselves, and the lines a pane
// shows against the lines a lookup wrote.

#include <QColor>
#include <QList>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "boxcloser.h"
#include "core/result.h"
#include "recordingpane.h"
#include "scratchfolder.h"

class QPlainTextEdit;

namespace velmira::test {

// Windows-1254 bytes of a UTF-8 literal.
std::string Cp(const char* utf8);

// cgi-bin with 114 sura files, both indices, the three outlines and the
// dictionary; the working directory is the folder while it lives.
class DataFolder {
public:
    DataFolder();
    [[nodiscard]] QString Path() const { return QString::fromStdString(folder_.Path().string()); }
    // Replaces (or with remove, deletes) one file under cgi-bin.
    void Write(const std::string& relative, const std::string& bytes) const;
    void Remove(const std::string& relative) const;

private:
    ScratchFolder folder_;
    WorkingDirectory in_{folder_.Path()};
};

// The working directory is an empty folder while it lives.
class EmptyFolder {
private:
    ScratchFolder folder_;
    WorkingDirectory in_{folder_.Path()};
};

// A pane's lines as shown: text and colour of each line before the final break.
struct ShownLine {
    QString text;
    QColor colour;
    bool operator==(const ShownLine&) const = default;
};
QList<ShownLine> ShownLines(const QPlainTextEdit& pane);
QList<ShownLine> Expected(const std::vector<ResultLine>& lines, const QColor& paneDefault);

} // namespace velmira::test
