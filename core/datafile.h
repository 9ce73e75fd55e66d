// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading data files: line by line (DataFile) or in one piece (SplitLines).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmira {

// A data file read line by line. LF or CR LF ends a line; a CR not followed by
// LF is dropped; every other byte stays in the line; reads past the end yield
// empty lines; AtEnd is also true before a 0x1A byte. Each operation throws
// Failure when it fails ("File not found", "Invalid filename",
// "Too many open files", "File access denied", "I/O error <n>").
class DataFile {
public:
    DataFile();
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    void Open(std::string_view path);
    std::string NextLine();
    // The same line as NextLine, without a copy where it can: the view is good
    // until the next operation on this file. For loops over every line.
    std::string_view NextLineView();
    bool AtEnd();
    void Finish();

    // True when no byte is left at all (unlike AtEnd, a 0x1A byte does not
    // count as an end). Lets a reader skip lines past the end without reading.
    bool Exhausted();

    static constexpr std::size_t kBufferBytes = 64 * 1024;
    static constexpr std::size_t kLargestPiece = 8 * 1024 * 1024;     // of a long line's read
    static constexpr std::size_t kLargestReserve = 256 * 1024 * 1024; // for a long line at once

private:
    bool Fill(); // refills the buffer; false at the end of the file
    void EnsureBuffer(std::size_t bytes);
    // The next line when its LF is in the buffer, without the CR of a CR LF
    // (other CRs still in it); a view without data when the line runs past
    // the buffer.
    std::string_view LineInBuffer();
    // The rest of a line that runs past the buffer, read straight into line.
    void ReadLongLine(std::string& line);

    std::string path_;
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t bufferBytes_ = 0;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    std::string scratch_; // NextLineView's line when it cannot be a view
};

// The message of a failed open or read for the OS error number err, given the
// path that was asked for (a missing directory on the way gives "Invalid filename").
[[nodiscard]] std::string FileErrorMessage(int err, std::string_view path);

// Cuts a file loaded whole into lines: text runs to the first NUL; CR LF, lone LF
// and lone CR each end a line; a break at the very end adds no line.
[[nodiscard]] std::vector<std::string> SplitLines(std::string_view bytes);

// Reads a whole file; throws Failure("Cannot open file <path>") when it cannot.
[[nodiscard]] std::string ReadWholeFile(std::string_view path);

} // namespace velmira
