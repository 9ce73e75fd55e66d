// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the reader was: the verse last read, the list shown, the text size and
// the display toggles, kept in $XDG_STATE_HOME/velmira/place as lines of
// key=value (UTF-8; blank lines and lines beginning with # are skipped, keys
// this version does not know are let through for a later one):
//
//   # Velmira: son okunan yer
//   sura=2
//   verse=255
//   mode=sura
//   zoom=150
//   toggle.arabic-text=1
//   toggle.highlight-matches=0

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velmira {

struct RememberedPlace {
    int sura = 0; // 0: no verse read
    int verse = 0;
    std::string mode;                    // "sura", "word" or "topic"; empty: not known
    int zoom = 100;                      // percent
    std::map<std::string, bool> toggles; // by the toggle's key
    bool operator==(const RememberedPlace&) const = default;
};

// $XDG_STATE_HOME/velmira/place, or under ~/.local/state; nothing without either.
[[nodiscard]] std::optional<std::filesystem::path> PlaceFile(std::string_view xdgStateHome, std::string_view home);

[[nodiscard]] std::string FormatPlaceFile(const RememberedPlace& place);
// Why the text is no place file (English, with the line's number), or the place.
[[nodiscard]] std::variant<RememberedPlace, std::string> ParsePlaceFile(std::string_view text);

} // namespace velmira
