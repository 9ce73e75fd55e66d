// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datacopy.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace velmira::test {
namespace {

// Hashes by xoring each byte in before the multiplication, which wraps modulo 2^64. It serves to
// notice changed file contents between two listings.
std::uint64_t Fnv1a(const std::string& bytes)
{
    std::uint64_t hash = 1469598103934665603ull;
    // With a signed char, a byte such as 0xFE would be sign-extended and flip the upper bits of
    // the hash too.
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
    // A missing root lists as an empty string instead of throwing.
    if (fs::exists(root)) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // lstat describes a link itself, so the mode and size listed are the link's and not
            // its target's.
            struct stat st {};
            ::lstat(entry.path().c_str(), &st);
            std::ostringstream line;
            line << fs::relative(entry.path(), root).string() << ' ' << std::oct << st.st_mode << std::dec << ' '
                 << st.st_size;
            // Only regular files are read: opening a named pipe would block, and a link to
            // /dev/zero would never end.
            if (S_ISREG(st.st_mode))
                line << ' ' << std::hex << Fnv1a(ReadOnlyDataCopy::ReadFile(entry.path()));
            lines.push_back(line.str());
        }
    }
    // Directory iteration has no fixed order, so without the sort two listings of the same tree
    // could differ.
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

// Taking write permission away clears it for owner, group and others; giving it back restores the
// owner's bit alone, which is enough for cleaning up.
void SetWritable(const fs::path& root, bool writable)
{
    if (!fs::exists(root))
        return;
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
        // The mode of a link is its target's: a link to /dev/zero must not
        // change /dev/zero.
        if (entry.is_symlink())
            continue;
        if (writable)
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        else
            fs::permissions(entry.path(), write, fs::perm_options::remove, ignored);
    }
    // The iterator visits what is below the root but not the root itself.
    if (writable)
        fs::permissions(root, fs::perms::owner_write, fs::perm_options::add, ignored);
    else
        fs::permissions(root, write, fs::perm_options::remove, ignored);
}

} // namespace

// The order matters: the change runs while the copy is still writable, then write permission goes,
// then the listing is taken. A planted fault and the read-only modes are thus part of the state
// Verify compares with.
ReadOnlyDataCopy::ReadOnlyDataCopy(const std::function<void(const fs::path&)>& change)
{
    // mkdtemp writes the final name over the X characters, so it needs a modifiable string.
    std::string pattern = (fs::temp_directory_path() / "velmira-robust-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    scratch_ = pattern;
    // Others may need to pass through (the permission test runs as another user).
    fs::permissions(scratch_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    root_ = scratch_ / "data";
    fs::create_directory(root_);
    fs::copy(fs::path(VELMIRA_SMALL_FIXTURE) / "cgi-bin", root_ / "cgi-bin", fs::copy_options::recursive);
    if (change)
        change(root_);
    SetWritable(root_, false);
    listing_ = Listing(root_);
}

ReadOnlyDataCopy::~ReadOnlyDataCopy()
{
    std::error_code ignored;
    // Entries cannot be unlinked from a folder without write permission, so this comes before the
    // removal.
    SetWritable(root_, true);
    // A change may have left entries with no permissions at all; folders need read and execute
    // before they can be emptied.
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
        if (!entry.is_symlink())
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::add,
                            ignored);
    }
    fs::remove_all(scratch_, ignored);
}

// Returns an empty string when nothing changed, otherwise both listings for the test's failure
// message.
std::string ReadOnlyDataCopy::Verify() const
{
    const std::string now = Listing(root_);
    if (now == listing_)
        return {};
    return "the data folder changed:\nbefore:\n" + listing_ + "after:\n" + now;
}

void ReadOnlyDataCopy::WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// A file that cannot be opened gives an empty string, not an exception.
std::string ReadOnlyDataCopy::ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The old folder is saved before the switch. The working directory belongs to the whole process,
// so nested objects must end in reverse order.
WorkingDirectory::WorkingDirectory(const fs::path& folder) : previous_(fs::current_path())
{
    fs::current_path(folder);
}

WorkingDirectory::~WorkingDirectory()
{
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

// The count includes ".", ".." and the descriptor opendir itself holds, so three open files give
// 6. Only the difference between two calls has a meaning.
int OpenDescriptorCount()
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir) != nullptr)
            ++count;
        ::closedir(dir);
    }
    return count;
}

} // namespace velmira::test
