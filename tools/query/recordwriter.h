// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the query tool prints: porcelain records (one per line, tab-separated,
// text last, in the order things happen) or text for people. Output is
// buffered and written in large pieces.

#include <string>
#include <string_view>

#include "core/outline.h"
#include "core/result.h"

namespace velmira {

class RecordWriter {
public:
    struct Options {
        bool porcelain = false;
        bool raw = false;      // texts stay Windows-1254 bytes instead of UTF-8
        bool colour = false;   // reference lines in blue (people's output only)
        bool holdLines = false; // people's output: lines wait for the header
    };

    explicit RecordWriter(const Options& options);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // All texts are Windows-1254 bytes.
    void Line(const ResultLine& line);
    void Node(const OutlineNode& node);
    void Message(std::string_view text);
    // The failure's message; written as the error box shows it.
    void Error(std::string_view message);
    // The final texts of the header and count labels; the header releases the
    // lines held for it.
    void Header(std::string_view text);
    void Count(std::string_view text);
    // A line of plain text for people, in either mode (the checker's report).
    void Plain(std::string_view text);

    // Writes everything out; a held error goes to stderr last.
    void Finish();
    // The error number of the first write to stdout that failed, or 0.
    int WriteError() const { return writeError_; }

private:
    void Text(std::string& to, std::string_view text) const;
    void Record(std::string_view kind, std::string_view fields, std::string_view text);
    void WriteOut(bool force);

    Options options_;
    std::string out_;
    std::string held_;
    std::string error_;
    bool headerWritten_ = false;
    int writeError_ = 0;
};

} // namespace velmira
