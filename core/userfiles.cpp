// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/userfiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace velmira {
namespace {

// Finds the user's state folder and reads or replaces whole files with POSIX calls, giving back a
// failed call as text with its path. A Descriptor owns each opened file, so the early returns
// close it too. A write fills a temporary file, flushes, closes and renames it, in that order;
// until the rename the old file is untouched.
std::string Because(const std::filesystem::path& path, int error)
{
    return path.string() + ": " + std::strerror(error);
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return fd_; }
    // The close's own error counts: a full disk may only tell it there.
    [[nodiscard]] int Close()
    {
        const int result = ::close(fd_);
        // Cleared even when close failed, so that the destructor does not close the same number
        // again, which may by then belong to another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

} // namespace

std::optional<std::filesystem::path> PerUserStateFolder(std::string_view xdgStateHome, std::string_view home)
{
    const std::filesystem::path state(xdgStateHome);
    // A relative value is passed over like an empty one: "state" with the home "/home/u" gives
    // "/home/u/.local/state/velmira".
    if (!xdgStateHome.empty() && state.is_absolute())
        return state / "velmira";
    if (home.empty())
        return std::nullopt;
    return std::filesystem::path(home) / ".local" / "state" / "velmira";
}

FileRead ReadUserFile(const std::filesystem::path& path)
{
    FileRead read;
    // The file's type is known only once it is open, so the open itself must be harmless:
    // O_NONBLOCK keeps it from waiting on a pipe without a writer, O_NOCTTY from taking over a
    // terminal.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0) {
        // A regular file where a folder of the path should be: the file is
        // not there either, and writing it will say why it cannot be.
        if (errno == ENOENT || errno == ENOTDIR)
            read.missing = true;
        else
            read.error = Because(path, errno);
        return read;
    }
    struct stat status {};
    // Asked of the descriptor, not the path, so the answer holds for the very file read below even
    // if the path is replaced meanwhile.
    if (::fstat(file.Get(), &status) != 0) {
        read.error = Because(path, errno);
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.error = path.string() + ": not a regular file";
        return read;
    }
    char buffer[1 << 14];
    while (true) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            read.error = Because(path, errno);
            // What was read so far is dropped, so an error never comes with part of a file.
            read.bytes.clear();
            return read;
        }
        if (got == 0)
            break;
        read.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return read;
}

std::string WriteUserFileWhole(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path folder = path.parent_path();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made)
        return folder.string() + ": " + made.message();
    std::filesystem::path temporary = path;
    // The process id keeps two running programs from writing to one temporary file; the same
    // folder keeps the rename within one file system.
    temporary += ".tmp-" + std::to_string(::getpid());
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (file.Get() < 0)
        return Because(temporary, errno);
    // The error number comes in as an argument, so it is taken before unlink can change errno.
    auto giveUp = [&](int error) {
        ::unlink(temporary.c_str());
        return Because(path, error);
    };
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t written = ::write(file.Get(), rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return giveUp(errno);
        }
        // write may take fewer bytes than offered: after 4 of 10, the loop goes on with the other
        // 6.
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // Flushed before the rename, or a crash could leave the new name on incomplete contents.
    if (::fsync(file.Get()) != 0)
        return giveUp(errno);
    if (file.Close() != 0)
        return giveUp(errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return giveUp(errno);
    // The rename itself reaches the disk with the folder's entry.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new file is already in place, so a failure here is not reported as a failed write.
    if (directory.Get() >= 0)
        (void)::fsync(directory.Get());
    return {};
}

} // namespace velmira
