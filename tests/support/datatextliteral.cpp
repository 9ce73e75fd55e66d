// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datatextliteral.h"

#include <optional>
#include <stdexcept>

#include "platform/textcodec.h"

namespace velmira::test {

// Turns a UTF-8 test literal into the bytes data files hold, by way of Utf8ToData, and throws
// std::invalid_argument quoting it if conversion fails.
std::string Cp(const char* utf8)
{
    const std::optional<std::string> data = Utf8ToData(utf8);
    if (!data)
        throw std::invalid_argument(std::string("not Windows-1254 text: ") + utf8);
    return *data;
}

} // namespace velmira::test
