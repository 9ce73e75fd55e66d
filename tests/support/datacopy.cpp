// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datacopy.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace velmira::test {
namespace {

std::uint64_t Fnv1a(const std::string& bytes)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// One line per entry, sorted: relative path, mode, size, hash of the bytes.
std::string Listing(const fs::path& root)
{
    std::vector<std::string> lines;
    if (fs::exists(root)) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            struct stat st {};
            ::lstat(entry.path().c_str(), &st);
            std::ostringstream line;
            line << fs::relative(entry.path(), root).string() << ' ' << std::oct << st.st_mode << std::dec << ' '
                 << st.st_size;
            if (S_ISREG(st.st_mode))
                line << ' ' << std::hex << Fnv1a(ReadFile(entry.path()));
            lines.push_back(line.str());
        }
    }
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

// Takes the write permission away from every entry but links (the mode of a
// link is its target's: a link to /dev/zero must not change /dev/zero).
void Lock(const fs::path& root)
{
    if (!fs::exists(root))
        return;
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
        if (!entry.is_symlink())
            fs::permissions(entry.path(), write, fs::perm_options::remove, ignored);
    }
    fs::permissions(root, write, fs::perm_options::remove, ignored);
}

} // namespace

ReadOnlyDataCopy::ReadOnlyDataCopy(const std::function<void(const fs::path&)>& change)
{
    // Others may need to pass through (the permission test runs as another user).
    fs::permissions(scratch_.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                         | fs::perms::others_read | fs::perms::others_exec);
    root_ = scratch_.Path() / "data";
    fs::create_directory(root_);
    fs::copy(fs::path(VELMIRA_SMALL_FIXTURE) / "cgi-bin", root_ / "cgi-bin", fs::copy_options::recursive);
    if (change)
        change(root_);
    Lock(root_);
    listing_ = Listing(root_);
}

std::string ReadOnlyDataCopy::Verify() const
{
    const std::string now = Listing(root_);
    if (now == listing_)
        return {};
    return "the data folder changed:\nbefore:\n" + listing_ + "after:\n" + now;
}

} // namespace velmira::test
