// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scratchfolder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace velmira::test {

// Gives a test a folder of its own under the system's temporary folder, and lets a scope work
// inside a folder. mkdtemp replaces the X letters of the pattern in place, and path_ keeps the
// result for Write, Remove and the destructor. A WorkingDirectory on the folder should end first,
// so that the process has left it before it is removed.
ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "velmira-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // A destructor must not throw, so errors go here and the clean-up carries on as far as it can.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    // A folder gets its permissions back before the iterator enters it. The mode
    // of a link is its target's: a link to /dev/zero must not change /dev/zero.
    for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        if (!it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
}

void ScratchFolder::Write(std::string_view relative, std::string_view bytes) const
{
    WriteFile(path_ / relative, bytes);
}

void ScratchFolder::Remove(std::string_view relative) const
{
    // Takes a folder with its contents too, and a missing path is no error.
    fs::remove_all(path_ / relative);
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    // A bare file name has no parent folder to make.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, just like an empty file.
    bytes << in.rdbuf();
    return bytes.str();
}

WorkingDirectory::WorkingDirectory(const fs::path& folder) : previous_(fs::current_path())
{
    fs::current_path(folder);
}

WorkingDirectory::~WorkingDirectory()
{
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

} // namespace velmira::test
