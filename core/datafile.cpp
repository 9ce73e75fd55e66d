// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/datafile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/failure.h"
#include "core/paths.h"

namespace velmira {

namespace {

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Paths we refuse before asking the system: too long for the data layout, or
// holding a NUL that the system would silently cut the name at.
bool UnusablePath(std::string_view path)
{
    return path.empty() || path.size() > kMaxPathBytes || path.find('\0') != std::string::npos;
}

int OpenForReading(const std::string& path)
{
    int fd;
    // Non-blocking, so that a named pipe in the data folder cannot hold the open.
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -errno;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        // A directory opens on Linux but is no data file; a pipe or a device
        // (a link to /dev/zero) would hang the reader or feed it without end.
        ::close(fd);
        return S_ISDIR(st.st_mode) ? -EISDIR : -EACCES;
    }
    return fd;
}

ssize_t ReadSome(int fd, char* to, std::size_t bytes)
{
    ssize_t n;
    do {
        n = ::read(fd, to, bytes);
    } while (n < 0 && errno == EINTR);
    return n;
}

// Bytes of the file after the read position, 0 when unknown.
std::size_t RemainingBytes(int fd)
{
    struct stat st {};
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at < 0 || ::fstat(fd, &st) != 0 || st.st_size <= at)
        return 0;
    return static_cast<std::size_t>(st.st_size - at);
}

void RemoveCarriageReturns(std::string& line)
{
    // A CR before the LF belongs to the break and a lone CR is dropped, so no
    // CR ever stays in a line.
    if (std::memchr(line.data(), '\r', line.size()) != nullptr)
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
}

} // namespace

std::string FileErrorMessage(int err, std::string_view path)
{
    switch (err) {
    case ENOENT: {
        if (UnusablePath(path))
            return "Invalid filename";
        const auto slash = path.find_last_of('/');
        const std::string folder(slash == std::string_view::npos ? std::string_view(".") : path.substr(0, slash + 1));
        return IsDirectory(folder) ? "File not found" : "Invalid filename";
    }
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(err);
    }
}

DataFile::DataFile() = default;

DataFile::~DataFile()
{
    Finish();
}

void DataFile::Open(std::string_view path)
{
    Finish();
    path_ = path;
    if (UnusablePath(path_))
        throw Failure("Invalid filename");
    const int fd = OpenForReading(path_);
    if (fd < 0)
        throw Failure(FileErrorMessage(-fd, path_));
    fd_ = fd;
    EnsureBuffer(kBufferBytes);
    pos_ = end_ = 0;
    eof_ = false;
}

void DataFile::EnsureBuffer(std::size_t bytes)
{
    // Left uninitialised: zero-filling 64 KiB for every file opened was a third
    // of a whole search's work, and every byte is written by a read before use.
    if (bufferBytes_ >= bytes)
        return;
    buffer_ = std::make_unique_for_overwrite<char[]>(bytes);
    bufferBytes_ = bytes;
}

bool DataFile::Fill()
{
    if (fd_ < 0)
        throw Failure(FileErrorMessage(EBADF, path_));
    if (eof_)
        return false;
    const ssize_t n = ReadSome(fd_, buffer_.get(), bufferBytes_);
    if (n < 0)
        throw Failure(FileErrorMessage(errno, path_));
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    return true;
}

std::string_view DataFile::LineInBuffer()
{
    const char* start = buffer_.get() + pos_;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
    if (lf == nullptr)
        return {};
    auto length = static_cast<std::size_t>(lf - start);
    pos_ += length + 1;
    if (length > 0 && start[length - 1] == '\r')
        --length;
    return {start, length};
}

std::string DataFile::NextLine()
{
    std::string line;
    if (pos_ == end_ && !Fill())
        return line; // past the end every line is empty
    if (const std::string_view inBuffer = LineInBuffer(); inBuffer.data() != nullptr) {
        line.assign(inBuffer);
        RemoveCarriageReturns(line);
    } else {
        ReadLongLine(line);
    }
    return line;
}

std::string_view DataFile::NextLineView()
{
    if (pos_ == end_ && !Fill())
        return {};
    if (const std::string_view line = LineInBuffer(); line.data() != nullptr) {
        // Most lines hold no CR but their break's: they are seen in place.
        if (std::memchr(line.data(), '\r', line.size()) == nullptr)
            return line;
        scratch_.assign(line);
        RemoveCarriageReturns(scratch_);
        return scratch_;
    }
    ReadLongLine(scratch_);
    return scratch_;
}

void DataFile::ReadLongLine(std::string& line)
{
    // The line runs on past the buffer: read the rest straight into the line,
    // so that a line of any length is read whole in time linear in its length.
    // Room for the rest of the file is made at once (the line cannot be
    // longer), so a long line is not copied again and again as it grows.
    const char* start = buffer_.get() + pos_;
    const std::size_t available = end_ - pos_;
    line.reserve(available + std::min(RemainingBytes(fd_), kLargestReserve));
    line.assign(start, available);
    pos_ = end_ = 0;
    while (!eof_) {
        const std::size_t old = line.size();
        const std::size_t room = line.capacity() - old;
        const std::size_t piece =
            room > 0 ? std::min(room, kLargestPiece) : std::clamp(old, kBufferBytes, kLargestPiece);
        line.resize(old + piece);
        const ssize_t n = ReadSome(fd_, line.data() + old, piece);
        if (n < 0) {
            const int err = errno;
            line.resize(old);
            throw Failure(FileErrorMessage(err, path_));
        }
        line.resize(old + static_cast<std::size_t>(n));
        if (n == 0) {
            eof_ = true; // the last line may lack its break
            break;
        }
        if (const auto* lf =
                static_cast<const char*>(std::memchr(line.data() + old, '\n', static_cast<std::size_t>(n)))) {
            // What follows the break goes back into the buffer for the next lines.
            const std::size_t at = static_cast<std::size_t>(lf - line.data());
            const std::size_t rest = line.size() - at - 1;
            EnsureBuffer(rest);
            std::memcpy(buffer_.get(), line.data() + at + 1, rest);
            end_ = rest;
            line.resize(at);
            break;
        }
    }
    RemoveCarriageReturns(line);
    if (line.capacity() > 2 * line.size() + kBufferBytes)
        line.shrink_to_fit(); // a short line near the top of a large file
}

bool DataFile::AtEnd()
{
    if (pos_ == end_ && !Fill())
        return true;
    return buffer_[pos_] == '\x1A';
}

bool DataFile::Exhausted()
{
    return pos_ == end_ && !Fill();
}

void DataFile::Finish()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    pos_ = end_ = 0;
    eof_ = false;
    if (scratch_.capacity() > kBufferBytes)
        std::string().swap(scratch_); // a long line's room goes with its file
}

std::vector<std::string> SplitLines(std::string_view bytes)
{
    const auto nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i; // CR LF is one break; LF CR is two
        start = i + 1;
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string ReadWholeFile(std::string_view pathText)
{
    const std::string path(pathText);
    const std::string cannotOpen = "Cannot open file " + path;
    if (UnusablePath(path))
        throw Failure(cannotOpen);
    const int fd = OpenForReading(path);
    if (fd < 0)
        throw Failure(cannotOpen);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ReadSome(fd, chunk, sizeof chunk);
        if (n < 0)
            throw Failure(FileErrorMessage(errno, path));
        if (n == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

} // namespace velmira
