// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordwriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "core/failure.h"
#include "codepage.h"

namespace velmira {

namespace {

constexpr std::size_t kChunk = 1 << 16;
constexpr std::string_view kBlue = "\033[34m";
constexpr std::string_view kPlain = "\033[0m";

// Returns 0, or the error number of the write that failed.
int WriteAll(int fd, std::string_view bytes)
{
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
    case LineColour::Black: return "black";
    case LineColour::Blue: return "blue";
    case LineColour::Default: break;
    }
    return "default";
}

char* Put(char* to, std::string_view bytes)
{
    if (!bytes.empty())  // an empty view may have no data at all
        std::memcpy(to, bytes.data(), bytes.size());
    return to + bytes.size();
}

} // namespace

char* RecordWriter::Bytes::Room(std::size_t bytes)
{
    if (capacity_ - size_ < bytes) {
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
    Finish();
}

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
    char* end = to.Room(before.size() + TextRoom(text) + after.size() + 1);
    end = Put(end, before);
    end = Text(end, text);
    end = Put(end, after);
    *end++ = '\n';
    to.SetEnd(end);
}

void RecordWriter::Record(std::string_view kind, std::string_view fields, std::string_view text)
{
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

void RecordWriter::Line(const ResultLine& line)
{
    if (options_.porcelain) {
        Record("line", ColourName(line.colour), line.text);
        return;
    }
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
    if (options_.porcelain) {
        std::string fields = std::to_string(node.level);
        fields += node.hasChildren ? "\t1" : "\t0";
        Record("node", fields, node.text);
        return;
    }
    TextLine(out_, std::string(static_cast<std::size_t>(node.level) * 2, ' '), node.text, {});
    WriteOut(false);
}

void RecordWriter::Message(std::string_view text)
{
    if (options_.porcelain) {
        Record("message", {}, text);
        return;
    }
    Plain(text);
}

void RecordWriter::Error(std::string_view message)
{
    const std::string boxText = ErrorBoxText(message);
    if (options_.porcelain) {
        Record("error", {}, boxText);
        return;
    }
    error_.clear();
    if (options_.raw)
        error_.append(boxText);
    else
        AppendDataAsUtf8(error_, boxText);
    error_.push_back('\n');
}

void RecordWriter::Header(std::string_view text)
{
    if (options_.porcelain) {
        Record("header", {}, text);
        return;
    }
    if (!text.empty())
        Plain(text);
    headerWritten_ = true;
    out_.Append(held_.View());
    held_.Clear();
    WriteOut(false);
}

void RecordWriter::Count(std::string_view text)
{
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

void RecordWriter::WriteOut(bool force)
{
    if (out_.View().size() < kChunk && !force)
        return;
    // After a failed write nothing more goes out; the caller reports it once.
    if (writeError_ == 0)
        writeError_ = WriteAll(STDOUT_FILENO, out_.View());
    out_.Clear();
}

void RecordWriter::Finish()
{
    out_.Append(held_.View());
    held_.Clear();
    WriteOut(true);
    if (!error_.empty()) {
        (void)WriteAll(STDERR_FILENO, error_);
        error_.clear();
    }
}

} // namespace velmira
