// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A throw-away folder for a test's own files, and a scope that works in a folder
// (the reader finds its data files relative to the working directory).

#include <filesystem>
#include <string>
#include <string_view>

namespace velmira::test {

class ScratchFolder {
public:
    ScratchFolder();
    // Removes the folder with everything in it, first giving back any permission
    // a test took away.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

    // Writes the bytes exactly as given to a path relative to the folder,
    // making the folders on the way. Throws when it cannot.
    void Write(std::string_view relative, std::string_view bytes) const;
    void Remove(std::string_view relative) const;

private:
    std::filesystem::path path_;
};

// Writes or reads a whole file as bytes; WriteFile makes the folders on the way
// and throws when it cannot write.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
[[nodiscard]] std::string ReadFile(const std::filesystem::path& path);

// The working directory is the folder while the object lives.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& folder);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

} // namespace velmira::test
