// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/paths.h"

namespace velmira {

std::string SuraFilePath(std::string_view suraText)
{
    std::string path = "cgi-bin/sureler/";
    path += suraText;
    path += ".txt";
    return path;
}

} // namespace velmira
