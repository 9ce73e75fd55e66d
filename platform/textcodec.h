// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows-1254 text (the data files' and the program's own) to and from Unicode,
// at the display boundary, by the code page's own table (core/codepage1254.h):
// the seven bytes Windows-1254 leaves undefined (0x81, 0x8D, 0x8E, 0x8F, 0x90,
// 0x9D, 0x9E) map to the code point of the same value and back, so no byte is
// ever lost.

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace velmira {

// Every byte sequence decodes, and encodes back to the same bytes.
QString FromData(std::string_view bytes);
// nullopt when a character has no Windows-1254 byte.
std::optional<std::string> ToData(const QString& text);

// The same through UTF-8, for terminals and command lines.
std::string DataToUtf8(std::string_view bytes);
// nullopt when the UTF-8 is malformed or a character has no Windows-1254 byte.
std::optional<std::string> Utf8ToData(std::string_view utf8);

} // namespace velmira
