// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A GoogleTest fixture that runs each test in a fresh scratch folder as the
// working directory, the way the reader runs in the folder that holds cgi-bin.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "scratchfolder.h"

namespace velmira::test {

class DataFolderTest : public ::testing::Test {
protected:
    // Writes bytes to a path relative to the working folder, making its folders.
    void Write(std::string_view path, std::string_view bytes) const { folder_.Write(path, bytes); }

    // Lines joined with CR LF, each line ended, as the data files are written.
    [[nodiscard]] static std::string CrLf(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + "\r\n";
        return bytes;
    }

    ScratchFolder folder_;

private:
    WorkingDirectory in_{folder_.Path()};
};

} // namespace velmira::test
