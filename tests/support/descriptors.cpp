// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "descriptors.h"

#include <dirent.h>

namespace velmira::test {

// Counts by reading /proc/self/fd entry by entry, so it needs a mounted Linux procfs; an
// unopenable folder gives 0.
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
