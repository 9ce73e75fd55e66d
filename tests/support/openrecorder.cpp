// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openrecorder.h"

#include <fcntl.h>
#include <cstdarg>
#include <mutex>

extern "C" int __real_open(const char* path, int flags, ...);
extern "C" int __real_open64(const char* path, int flags, ...);

namespace velmira::test {
namespace {

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

std::vector<std::string>& Record()
{
    static auto* record = new std::vector<std::string>; // outlives every static user
    return *record;
}

// Records the path; gives the mode argument, which follows only when the flags
// ask for one.
mode_t Note(const char* path, int flags, va_list args)
{
    {
        const std::lock_guard<std::mutex> guard(Lock());
        Record().emplace_back(path != nullptr ? path : "");
    }
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
        return static_cast<mode_t>(va_arg(args, int));
    return 0;
}

} // namespace

void ClearOpenedPaths()
{
    const std::lock_guard<std::mutex> guard(Lock());
    Record().clear();
}

std::vector<std::string> OpenedPaths()
{
    const std::lock_guard<std::mutex> guard(Lock());
    return Record();
}

bool InsideSuraFolder(const std::string& path)
{
    const std::string folder = "cgi-bin/sureler/";
    if (path.compare(0, folder.size(), folder) != 0)
        return false;
    const std::string name = path.substr(folder.size());
    // One plain file name: no further separator, and not "." or "..".
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

} // namespace velmira::test

extern "C" int __wrap_open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = velmira::test::Note(path, flags, args);
    va_end(args);
    return __real_open(path, flags, mode);
}

extern "C" int __wrap_open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = velmira::test::Note(path, flags, args);
    va_end(args);
    return __real_open64(path, flags, mode);
}
