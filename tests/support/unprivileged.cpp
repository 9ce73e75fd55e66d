// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace velmira::test {

// Gives up root's supplementary groups, then its group, then its user: after setuid the process
// may no longer change groups. Without a nobody entry, both ids are 65534.
bool DropRootRights()
{
    if (::geteuid() != 0)
        return true;
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

} // namespace velmira::test
