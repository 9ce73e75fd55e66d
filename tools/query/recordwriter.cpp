// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordwriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "core/failure.h"
#include "core/jsontext.h"
#include "core/suracounts.h"
#include "codepage.h"

namespace velmira {

namespace {

// 65536 bytes: output gathers in out_ up to this size before a write, so that short records do not
// cost a system call each.
constexpr std::size_t kChunk = 1 << 16;
constexpr std::string_view kBlue = "\033[34m";
constexpr std::string_view kPlain = "\033[0m";

// Returns 0, or the error number of the write that failed.
int WriteAll(int fd, std::string_view bytes)
{
    // A write may take only part of the bytes, as on a pipe, so the loop goes on with the rest. A
    // signal that interrupts it before anything was written is no failure and the write is tried
    // again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string_view ColourName(LineColour colour)
{
    switch (colour) {
    case LineColour::Black:
        return "black";
    case LineColour::Blue:
        return "blue";
    case LineColour::Default:
        break;
    }
    return "default";
}

char* Put(char* to, std::string_view bytes)
{
    if (!bytes.empty()) // an empty view may have no data at all
        std::memcpy(to, bytes.data(), bytes.size());
    return to + bytes.size();
}

} // namespace

// Returns the place after the last byte, with at least the given number of bytes free behind it.
// The size does not change here: the caller writes, then passes its end pointer to SetEnd. The
// pointer holds only until the next call, which may move the buffer.
char* RecordWriter::Bytes::Room(std::size_t bytes)
{
    if (capacity_ - size_ < bytes) {
        // Doubling keeps the copying rare. The first call allocates 131072 bytes; with 131000 of
        // them in use, asking for 200 more gives 262144.
        const std::size_t capacity = std::max({2 * capacity_, size_ + bytes, 2 * kChunk});
        auto data = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0)
            std::memcpy(data.get(), data_.get(), size_);
        data_ = std::move(data);
        capacity_ = capacity;
    }
    return data_.get() + size_;
}

void RecordWriter::Bytes::Append(std::string_view bytes)
{
    if (!bytes.empty())
        SetEnd(Put(Room(bytes.size()), bytes));
}

RecordWriter::RecordWriter(const Options& options) : options_(options) {}

RecordWriter::~RecordWriter()
{
    // Covers a writer dropped without a call to Finish; after one, finished_ keeps a second
    // closing object from being written.
    Finish();
}

// Room to reserve before Text writes. Both must test the same option, or Text could write past
// what was reserved.
std::size_t RecordWriter::TextRoom(std::string_view text) const
{
    return options_.raw ? text.size() : Utf8Room(text.size());
}

char* RecordWriter::Text(char* to, std::string_view text) const
{
    return options_.raw ? Put(to, text) : WriteDataAsUtf8(to, text);
}

void RecordWriter::TextLine(Bytes& to, std::string_view before, std::string_view text, std::string_view after)
{
    // Reserves once for the whole line, with one byte for the line break. SetEnd then keeps only
    // what was written, since the converted text may need less than its room. before and after are
    // copied as they are, never converted.
    char* end = to.Room(before.size() + TextRoom(text) + after.size() + 1);
    end = Put(end, before);
    end = Text(end, text);
    end = Put(end, after);
    *end++ = '\n';
    to.SetEnd(end);
}

void RecordWriter::Record(std::string_view kind, std::string_view fields, std::string_view text)
{
    // The 3 covers two tabs and the line break. With no fields their tab is left out as well, so a
    // header record is "header", a tab, the text and a line break.
    char* end = out_.Room(kind.size() + fields.size() + TextRoom(text) + 3);
    end = Put(end, kind);
    *end++ = '\t';
    if (!fields.empty()) {
        end = Put(end, fields);
        *end++ = '\t';
    }
    end = Text(end, text);
    *end++ = '\n';
    out_.SetEnd(end);
    WriteOut(false);
}

void RecordWriter::JsonObject(const std::string& object)
{
    out_.Append(object);
    out_.Append("\n");
    WriteOut(false);
}

void RecordWriter::Verse(const VerseRecord& verse)
{
    ++listed_;
    // Kept for the counts by sura in the closing object, which Finish writes.
    verses_.push_back({verse.sura, verse.verse});
    std::string object = "{\"kind\":\"verse\",\"sura\":" + std::to_string(verse.sura) + ",\"sura_name\":";
    AppendJsonString(object, verse.suraName);
    object += ",\"verse\":" + std::to_string(verse.verse) + ",\"verse_text\":";
    AppendJsonString(object, verse.verseText);
    object += ",\"text\":";
    AppendJsonString(object, verse.text);
    if (verse.arabic) {
        object += ",\"arabic\":";
        AppendJsonUtf8(object, *verse.arabic);
    }
    if (verse.matches) {
        // Offsets count the characters of text, one per byte of the data.
        object += ",\"matches\":[";
        for (const auto& [begin, end] : *verse.matches) {
            // The list opens with '[' and each pair ends with ']', so a last character of ']'
            // means that a pair precedes and a comma is due.
            if (object.back() == ']')
                object += ',';
            object += "[" + std::to_string(begin) + "," + std::to_string(end) + "]";
        }
        object += "]";
    }
    // The offsets point into the Arabic text, so without that text they are left out too.
    if (verse.arabicMatches && verse.arabic) {
        // Offsets count the characters (code points) of arabic, not its bytes.
        const auto characters = [&](std::size_t bytes) {
            std::size_t count = 0;
            // Bytes of the form 10xxxxxx continue a character and are not counted. With letters of
            // two bytes each, byte offset 4 becomes character offset 2.
            for (std::size_t i = 0; i < bytes && i < verse.arabic->size(); ++i)
                count += (static_cast<unsigned char>((*verse.arabic)[i]) & 0xC0) != 0x80 ? 1 : 0;
            return count;
        };
        object += ",\"arabicMatches\":[";
        for (const auto& [begin, end] : *verse.arabicMatches) {
            if (object.back() == ']')
                object += ',';
            object += "[" + std::to_string(characters(begin)) + "," + std::to_string(characters(end)) + "]";
        }
        object += "]";
    }
    object += "}";
    JsonObject(object);
}

void RecordWriter::Arabic(int sura, int verse, std::string_view utf8)
{
    if (options_.porcelain) {
        // The Arabic is UTF-8 in every mode: Windows-1254 has no Arabic letters.
        const std::string fields = std::to_string(sura) + "\t" + std::to_string(verse);
        // 7 is the length of "arabic" and its tab, 2 the tab before the text and the line break.
        char* end = out_.Room(7 + fields.size() + utf8.size() + 2);
        end = Put(end, "arabic\t");
        end = Put(end, fields);
        *end++ = '\t';
        end = Put(end, utf8);
        *end++ = '\n';
        out_.SetEnd(end);
        WriteOut(false);
        return;
    }
    // Must choose the buffer as Line does, so that the Arabic stays behind its verse while lines
    // are held. It does not add to listed_, as the verse's own lines were counted.
    Bytes& to = options_.holdLines && !headerWritten_ ? held_ : out_;
    char* end = to.Room(utf8.size() + 1);
    end = Put(end, utf8);
    *end++ = '\n';
    to.SetEnd(end);
    if (&to == &out_)
        WriteOut(false);
}

void RecordWriter::Problem(std::string_view file, int line, std::string_view what)
{
    ++listed_;
    std::string object = "{\"kind\":\"problem\",\"file\":";
    AppendJsonString(object, file);
    object += ",\"line\":" + std::to_string(line) + ",\"text\":";
    AppendJsonString(object, what);
    object += "}";
    JsonObject(object);
}

void RecordWriter::Line(const ResultLine& line)
{
    if (options_.json) {
        // Dictionary entries; the line of one blank after each is left out.
        if (dictionaryLines_++ % 2 == 0) {
            ++listed_;
            std::string object = "{\"kind\":\"entry\",\"text\":";
            AppendJsonString(object, line.text);
            object += "}";
            JsonObject(object);
        }
        return;
    }
    // Blue lines are written but not counted, so a result of blue lines alone still ends as
    // nothing found.
    if (line.colour != LineColour::Blue)
        ++listed_;
    if (options_.porcelain) {
        Record("line", ColourName(line.colour), line.text);
        return;
    }
    // For people the header stands above the lines, but a command may set it only after listing
    // them. Until Header is called the lines wait in held_, which grows as needed and is not
    // written out.
    Bytes& to = options_.holdLines && !headerWritten_ ? held_ : out_;
    if (options_.colour && line.colour == LineColour::Blue)
        TextLine(to, kBlue, line.text, kPlain);
    else
        TextLine(to, {}, line.text, {});
    if (&to == &out_)
        WriteOut(false);
}

void RecordWriter::Node(const OutlineNode& node)
{
    ++listed_;
    if (options_.json) {
        std::string object = "{\"kind\":\"node\",\"level\":" + std::to_string(node.level)
                             + ",\"has_children\":" + (node.hasChildren ? "true" : "false") + ",\"text\":";
        AppendJsonString(object, node.text);
        object += "}";
        JsonObject(object);
        return;
    }
    if (options_.porcelain) {
        std::string fields = std::to_string(node.level);
        fields += node.hasChildren ? "\t1" : "\t0";
        Record("node", fields, node.text);
        return;
    }
    // Two blanks for each level: a node of level 2 is indented by four.
    TextLine(out_, std::string(static_cast<std::size_t>(node.level) * 2, ' '), node.text, {});
    WriteOut(false);
}

void RecordWriter::Message(std::string_view text)
{
    if (options_.json) {
        // Messages have no record of their own in JSON; they wait for the list in the closing
        // object.
        messages_.emplace_back(text);
        return;
    }
    if (options_.porcelain) {
        Record("message", {}, text);
        return;
    }
    Plain(text);
}

void RecordWriter::Error(std::string_view message)
{
    const std::string boxText = ErrorBoxText(message);
    if (options_.json)
        errorMessage_ = boxText;
    if (options_.porcelain) {
        Record("error", {}, boxText);
        return;
    }
    // JSON comes through here too, so its error stands in the closing object and also goes to
    // standard error. The text waits for Finish, which writes it after the results; a second error
    // replaces the first.
    error_.clear();
    if (options_.raw)
        error_.append(boxText);
    else
        AppendDataAsUtf8(error_, boxText);
    error_.push_back('\n');
}

void RecordWriter::Header(std::string_view text)
{
    if (options_.json) {
        header_ = text;
        return;
    }
    if (options_.porcelain) {
        Record("header", {}, text);
        return;
    }
    if (!text.empty())
        Plain(text);
    // Set for an empty header too, since this call is also what releases the held lines. They go
    // behind the header, and later lines go straight to out_.
    headerWritten_ = true;
    out_.Append(held_.View());
    held_.Clear();
    WriteOut(false);
}

void RecordWriter::Count(std::string_view text)
{
    if (options_.json)
        return; // the closing object counts what was written
    if (options_.porcelain) {
        Record("count", {}, text);
        return;
    }
    if (!text.empty())
        Plain(text);
}

void RecordWriter::Plain(std::string_view text)
{
    TextLine(out_, {}, text, {});
    WriteOut(false);
}

// Writes only once a chunk has gathered, unless force is set, as Finish does for the remainder.
void RecordWriter::WriteOut(bool force)
{
    if (out_.View().size() < kChunk && !force)
        return;
    // After a failed write nothing more goes out; the caller reports it once.
    if (writeError_ == 0)
        writeError_ = WriteAll(STDOUT_FILENO, out_.View());
    // Cleared after a failure as well, so that a long listing does not pile up in memory once the
    // output is gone.
    out_.Clear();
}

// Closes the output in a fixed order: the JSON closing object, lines still held, then the error
// text. It must run before WriteError is asked, because short output is first written here.
void RecordWriter::Finish()
{
    if (options_.json && !finished_) {
        std::string object = "{\"kind\":\"end\",\"header\":";
        AppendJsonString(object, header_);
        object += ",\"count\":" + std::to_string(listed_) + ",\"messages\":[";
        for (std::size_t i = 0; i < messages_.size(); ++i) {
            if (i > 0)
                object += ",";
            AppendJsonString(object, messages_[i]);
        }
        object += "],\"error\":";
        if (errorMessage_)
            AppendJsonString(object, *errorMessage_);
        else
            object += "null";
        // Each verse once in its sura, however often it was written.
        object += ",\"suras\":" + SuraCountsJson(SuraCounts(std::move(verses_)));
        object += "}";
        JsonObject(object);
    }
    finished_ = true;
    // Lines are still held when a command ended without calling Header, as after an early error;
    // they go out rather than being lost.
    out_.Append(held_.View());
    held_.Clear();
    WriteOut(true);
    if (!error_.empty()) {
        (void)WriteAll(STDERR_FILENO, error_);
        // Emptied so that a second call, such as the destructor's, does not print the error again.
        error_.clear();
    }
}

} // namespace velmira
