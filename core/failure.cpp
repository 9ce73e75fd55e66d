// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/failure.h"

namespace velmira {

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    // Bytes compare unsigned: a Turkish letter at the end sorts above '.' too.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > 0x2E)
        text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view executablePath)
{
    std::string_view name = executablePath;
    const auto slash = name.find_last_of('/');
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    const auto dot = name.find('.');
    if (dot != std::string_view::npos)
        name = name.substr(0, dot);
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i) {
        if (title[i] >= 'A' && title[i] <= 'Z')
            title[i] = static_cast<char>(title[i] + 0x20);
    }
    return title;
}

} // namespace velmira
