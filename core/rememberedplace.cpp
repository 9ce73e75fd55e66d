// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rememberedplace.h"

#include <charconv>

namespace velmira {
namespace {

// Turns the reader's place into key=value text and back, and works out the path where that text is
// kept, without opening a file itself. FormatPlaceFile and ParsePlaceFile must agree on key names
// and value ranges, since what one writes the other has to accept. Parsing stops at the first
// fault and returns a message in place of the result, so a half-read place is not handed out.
constexpr std::string_view kTogglePrefix = "toggle.";

// The whole text must be used up, so "12a" gives nothing although from_chars reads 12 from it.
// Leading blanks and a plus sign are refused too, and a number too large for int arrives as an
// error, not as a wrapped value.
std::optional<int> NumberIn(std::string_view text, int lowest, int highest)
{
    int value = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || rest != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::string AtLine(int line, std::string_view what)
{
    return "line " + std::to_string(line) + ": " + std::string(what);
}

} // namespace

std::optional<std::filesystem::path> PlaceFile(std::string_view xdgStateHome, std::string_view home)
{
    const std::filesystem::path state(xdgStateHome);
    // A relative XDG_STATE_HOME is passed over as if it were unset, and home is tried next.
    if (!xdgStateHome.empty() && state.is_absolute())
        return state / "velmira" / "place";
    if (home.empty())
        return std::nullopt;
    return std::filesystem::path(home) / ".local" / "state" / "velmira" / "place";
}

std::string FormatPlaceFile(const RememberedPlace& place)
{
    std::string text = "# Velmira: son okunan yer (program kendisi yazar)\n";
    // Sura and verse are written together or not at all, because the parser refuses either one
    // alone.
    if (place.sura > 0) {
        text += "sura=" + std::to_string(place.sura) + "\n";
        text += "verse=" + std::to_string(place.verse) + "\n";
    }
    if (!place.mode.empty())
        text += "mode=" + place.mode + "\n";
    text += "zoom=" + std::to_string(place.zoom) + "\n";
    for (const auto& [key, on] : place.toggles)
        text += std::string(kTogglePrefix) + key + "=" + (on ? "1" : "0") + "\n";
    return text;
}

std::variant<RememberedPlace, std::string> ParsePlaceFile(std::string_view text)
{
    RememberedPlace place;
    bool verseGiven = false;
    int number = 0;
    while (!text.empty()) {
        // Counted before blank and # lines are skipped, so a message gives the line's true
        // position, from 1.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Without the npos case, end + 1 would wrap to 0 and
        // that line would be read again for ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return AtLine(number, "not key=value");
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (key == "sura") {
            const auto sura = NumberIn(value, 1, 114);
            if (!sura)
                return AtLine(number, "sura is not 1 to 114");
            place.sura = *sura;
        } else if (key == "verse") {
            const auto verse = NumberIn(value, 1, 1000);
            if (!verse)
                return AtLine(number, "verse is not a verse's number");
            place.verse = *verse;
            verseGiven = true;
        } else if (key == "mode") {
            if (value != "sura" && value != "word" && value != "topic")
                return AtLine(number, "mode is not sura, word or topic");
            place.mode = value;
        } else if (key == "zoom") {
            const auto zoom = NumberIn(value, 1, 1000);
            if (!zoom)
                return AtLine(number, "zoom is not a percentage");
            place.zoom = *zoom;
        } else if (key.substr(0, kTogglePrefix.size()) == kTogglePrefix) {
            if (value != "0" && value != "1")
                return AtLine(number, "a toggle is not 0 or 1");
            // The prefix is cut off again: "toggle.arabic-text=1" is stored as "arabic-text",
            // true. A repeated key overwrites the earlier value.
            place.toggles[std::string(key.substr(kTogglePrefix.size()))] = value == "1";
        }
    }
    // Pairing is checked only after the loop, so the two keys may come in either order.
    if (place.sura > 0 && !verseGiven)
        return std::string("a sura without its verse");
    if (place.sura == 0 && verseGiven)
        return std::string("a verse without its sura");
    return place;
}

} // namespace velmira
