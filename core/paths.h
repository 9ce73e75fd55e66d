// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the data files are, relative to the working directory. Paths are built
// with "/" and shown in messages exactly as built.

#include <string>
#include <string_view>

namespace velmira {

inline constexpr std::string_view kNamesFile = "cgi-bin/indexler/sureisimleri.txt";
inline constexpr std::string_view kWordIndexFile = "cgi-bin/indexler/kelimeindex.txt";
inline constexpr std::string_view kTopicIndexFile = "cgi-bin/indexler/konuindex.txt";
inline constexpr std::string_view kWordOutlineFile = "cgi-bin/indexler/Tre1";
inline constexpr std::string_view kTopicOutlineFile = "cgi-bin/indexler/Tre2";
inline constexpr std::string_view kLetterOutlineFile = "cgi-bin/indexler/Tre3";
inline constexpr std::string_view kDictionaryFile = "cgi-bin/indexler/Sozluk.txt";

// A path longer than this fails to open with "Invalid filename".
inline constexpr std::size_t kMaxPathBytes = 259;

// "cgi-bin/sureler/" + sura text + ".txt"; the text is used as written.
[[nodiscard]] std::string SuraFilePath(std::string_view suraText);

} // namespace velmira
