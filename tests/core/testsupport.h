// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared pieces of the core tests: a temporary working folder that holds a
// data folder written by the test, and a pane that records what it gets.

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/result.h"

namespace velmira::test {

// A pane that keeps every line, so tests can compare the whole result.
class RecordingPane : public BoundedPane {
public:
    explicit RecordingPane(std::size_t capacity = kPaneCapacity) : BoundedPane(capacity) {}
    std::vector<ResultLine> lines;
    int clears = 0;

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& l : lines)
            texts.push_back(l.text);
        return texts;
    }

protected:
    void DoClear() override
    {
        lines.clear();
        ++clears;
    }
    void DoAppend(const ResultLine& line) override { lines.push_back(line); }
};

inline ResultLine Black(std::string text) { return {std::move(text), LineColour::Black}; }
inline ResultLine Blue(std::string text) { return {std::move(text), LineColour::Blue}; }
inline ResultLine Plain(std::string text) { return {std::move(text), LineColour::Default}; }

// Runs action and gives its failure message, "(no failure)" when none.
template <typename Action>
std::string FailureOf(Action&& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "(no failure)";
}

// Number of file descriptors this process holds open.
inline int OpenDescriptorCount()
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir) != nullptr)
            ++count;
        ::closedir(dir);
    }
    return count;
}

// Runs each test in a fresh temporary folder as the working directory, the
// way the reader runs in the folder that holds cgi-bin.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "velmira-core-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
    }

    void TearDown() override
    {
        std::filesystem::current_path(previous_);
        // Give back any permission a test took away, so the folder can go.
        std::error_code ignored;
        for (auto& entry : std::filesystem::recursive_directory_iterator(
                 folder_, std::filesystem::directory_options::skip_permission_denied, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    // Writes bytes to a path relative to the working folder, making its folders.
    static void Write(const std::string& path, const std::string& bytes)
    {
        const std::filesystem::path p(path);
        if (p.has_parent_path())
            std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good()) << path;
    }

    // Lines joined with CR LF, each line ended, as the data files are written.
    static std::string CrLf(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + "\r\n";
        return bytes;
    }

    std::filesystem::path folder_;

private:
    std::filesystem::path previous_;
};

} // namespace velmira::test
