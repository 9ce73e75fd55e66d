// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordwriter.h"

#include <cerrno>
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

} // namespace

RecordWriter::RecordWriter(const Options& options) : options_(options) {}

RecordWriter::~RecordWriter()
{
    Finish();
}

void RecordWriter::Text(std::string& to, std::string_view text) const
{
    if (options_.raw)
        to.append(text);
    else
        AppendDataAsUtf8(to, text);
}

void RecordWriter::Record(std::string_view kind, std::string_view fields, std::string_view text)
{
    out_.append(kind);
    out_.push_back('\t');
    if (!fields.empty()) {
        out_.append(fields);
        out_.push_back('\t');
    }
    Text(out_, text);
    out_.push_back('\n');
    WriteOut(false);
}

void RecordWriter::Line(const ResultLine& line)
{
    if (options_.porcelain) {
        Record("line", ColourName(line.colour), line.text);
        return;
    }
    std::string& to = options_.holdLines && !headerWritten_ ? held_ : out_;
    const bool blue = options_.colour && line.colour == LineColour::Blue;
    if (blue)
        to.append(kBlue);
    Text(to, line.text);
    if (blue)
        to.append(kPlain);
    to.push_back('\n');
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
    out_.append(static_cast<std::size_t>(node.level) * 2, ' ');
    Text(out_, node.text);
    out_.push_back('\n');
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
    Text(error_, boxText);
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
    out_.append(held_);
    held_.clear();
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
    Text(out_, text);
    out_.push_back('\n');
    WriteOut(false);
}

void RecordWriter::WriteOut(bool force)
{
    if (out_.size() < kChunk && !force)
        return;
    // After a failed write nothing more goes out; the caller reports it once.
    if (writeError_ == 0)
        writeError_ = WriteAll(STDOUT_FILENO, out_);
    out_.clear();
}

void RecordWriter::Finish()
{
    out_.append(held_);
    held_.clear();
    WriteOut(true);
    if (!error_.empty()) {
        (void)WriteAll(STDERR_FILENO, error_);
        error_.clear();
    }
}

} // namespace velmira
