// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small data folders with every file the reader asks for, in Windows-1254 with
// CR LF breaks, and the one writer that puts them on disk.

#include <map>
#include <string>

#include "scratchfolder.h"

namespace velmira::test {

// A data set: bytes by path under cgi-bin.
using ReaderFiles = std::map<std::string, std::string>;

// The 41-character topic of the commands' topic index.
inline const std::string kLongTopic = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmno";

// The name of sura n in the commands' data set.
[[nodiscard]] std::string SuraName(int n);

// Shaped so that each command's paths and edge cases can be seen: a blank
// verse, a sura without lines, index lines that are broken or given twice, a
// topic too long for the header.
[[nodiscard]] ReaderFiles CommandData();
// Shaped for the windows: nodes to click at each depth, a topic too wide for
// its tree, an index entry beyond the last sura, a letter without entries.
[[nodiscard]] ReaderFiles WindowData();

// Writes the data set under folder/cgi-bin.
void WriteReaderData(const ScratchFolder& folder, const ReaderFiles& files = CommandData());

// A data set in a scratch folder that is the working directory while it lives,
// as the reader runs in the folder that holds cgi-bin.
class DataFolder {
public:
    explicit DataFolder(const ReaderFiles& files);
    // Replaces (or with Remove, deletes) one file under cgi-bin.
    void Write(const std::string& relative, const std::string& bytes) const;
    void Remove(const std::string& relative) const;

private:
    ScratchFolder folder_;
    WorkingDirectory in_{folder_.Path()};
};

} // namespace velmira::test
