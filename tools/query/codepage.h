// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows-1254 <-> UTF-8 for the query tool's output and arguments, over the
// core's code page table, which the windows' textcodec uses too: the tool
// converts the same way without loading the toolkit.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmira {

// Room WriteDataAsUtf8 needs for dataBytes bytes: 3 per byte at most, and one
// more because a character is stored as 4 bytes before the pointer moves on.
[[nodiscard]] constexpr std::size_t Utf8Room(std::size_t dataBytes)
{
    return 3 * dataBytes + 1;
}
// Writes the UTF-8 form of Windows-1254 bytes to out, which has room for
// Utf8Room(data.size()) bytes; returns the end of the UTF-8 text.
char* WriteDataAsUtf8(char* out, std::string_view data);
// Appends the UTF-8 form of Windows-1254 bytes.
void AppendDataAsUtf8(std::string& to, std::string_view data);
// nullopt when the UTF-8 is malformed or a character has no Windows-1254 byte.
std::optional<std::string> DataFromUtf8(std::string_view utf8);

} // namespace velmira
