// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the query tool prints: porcelain records (one per line, tab-separated,
// text last, in the order things happen), JSON Lines (one object per verse,
// entry or node, then one closing object) or text for people. Output is
// buffered and written in large pieces.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/outline.h"
#include "core/result.h"
#include "verserecords.h"

namespace velmira {

class RecordWriter {
public:
    struct Options {
        bool porcelain = false;
        bool raw = false;       // texts stay Windows-1254 bytes instead of UTF-8
        bool colour = false;    // reference lines in blue (people's output only)
        bool holdLines = false; // people's output: lines wait for the header
        bool json = false;
    };

    explicit RecordWriter(const Options& options);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // All texts are Windows-1254 bytes.
    void Line(const ResultLine& line);
    // A verse taken apart (JSON only).
    void Verse(const VerseRecord& verse);
    // A verse's Arabic after its lines, UTF-8 in every mode: an "arabic"
    // record with sura and verse, or for people the text on a line.
    void Arabic(int sura, int verse, std::string_view utf8);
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
    // One problem the checker found (JSON only).
    void Problem(std::string_view file, int line, std::string_view what);

    // Verses, dictionary lines, nodes or problems written so far.
    [[nodiscard]] std::size_t Listed() const { return listed_; }

    // Writes everything out; a held error goes to stderr last.
    void Finish();
    // A usage error after all: no closing JSON object.
    void Abandon() { finished_ = true; }
    // The error number of the first write to stdout that failed, or 0.
    int WriteError() const { return writeError_; }

private:
    // Bytes on their way out. Room for a whole record is made at once and
    // filled through a pointer: no zero fill and no check per field, which
    // a string's resize and appends cost on every one of thousands of lines.
    class Bytes {
    public:
        // At least bytes of room after the end.
        [[nodiscard]] char* Room(std::size_t bytes);
        void SetEnd(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
        void Append(std::string_view bytes);
        [[nodiscard]] std::string_view View() const { return {data_.get(), size_}; }
        void Clear() { size_ = 0; }

    private:
        std::unique_ptr<char[]> data_;
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
    };

    // Room a text takes at most once it is written out.
    [[nodiscard]] std::size_t TextRoom(std::string_view text) const;
    char* Text(char* to, std::string_view text) const;
    void TextLine(Bytes& to, std::string_view before, std::string_view text, std::string_view after);
    void Record(std::string_view kind, std::string_view fields, std::string_view text);
    void WriteOut(bool force);
    void JsonObject(const std::string& object);

    Options options_;
    Bytes out_;
    Bytes held_;
    std::string error_;
    bool headerWritten_ = false;
    int writeError_ = 0;
    std::size_t listed_ = 0;
    std::size_t dictionaryLines_ = 0;
    bool finished_ = false;
    // JSON: what the closing object tells.
    std::string header_;
    std::vector<std::string> messages_;
    std::optional<std::string> errorMessage_;
    std::vector<VerseId> verses_; // of the verse records, for the counts per sura
};

} // namespace velmira
