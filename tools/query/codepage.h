// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows-1254 <-> UTF-8 for the query tool's output and arguments. The code page
// is taken at build time from the same converter the windows use (textcodec),
// so the tool starts without loading the toolkit and converts the same way.

#include <optional>
#include <string>
#include <string_view>

namespace velmira {

// Appends the UTF-8 form of Windows-1254 bytes.
void AppendDataAsUtf8(std::string& to, std::string_view data);
// nullopt when the UTF-8 is malformed or a character has no Windows-1254 byte.
std::optional<std::string> DataFromUtf8(std::string_view utf8);

} // namespace velmira
