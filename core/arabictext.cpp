// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arabictext.h"

#include <filesystem>

#include "core/datafile.h"
#include "core/failure.h"

namespace velmira {

// Builds the path of a sura's Arabic file, reads that file into lines and hands out single verses
// from them. Verse is the cached way in: it calls ReadArabicLines once for a sura and keeps the
// result in suras_. PrivateOpenTanween is a separate check on one line, decoding it with
// NextCodePoint and asking OpenTanweenFor about each code point. The paths are relative, so the
// working directory must be the data folder's parent of cgi-bin.
std::string ArabicFilePath(int sura)
{
    return std::string(kArabicFolder) + "/" + std::to_string(sura) + ".txt";
}

bool ArabicFolderPresent()
{
    // The error_code form makes a failed lookup read as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(std::string(kArabicFolder), error);
}

namespace {

// Decodes the code point at bytes[at], moving at past it; false for a byte
// sequence that is not strict UTF-8.
bool NextCodePoint(std::string_view bytes, std::size_t& at, char32_t& codePoint)
{
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    // The least code point that needs this many bytes; a longer form of a smaller one is refused
    // below, so C0 80 (value 0, under 0x80) does not decode.
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++at;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return false;
    }
    // Checked before the loop, so a sequence cut off at the end of the text is never read past it.
    if (at + length > bytes.size())
        return false;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return false;
        // Each following byte adds six bits: D9 97 starts as 0x19 and becomes 0x657.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    at += length;
    return true;
}

} // namespace

char32_t OpenTanweenFor(char32_t privateCodePoint)
{
    switch (privateCodePoint) {
    case 0x0657:
        return 0x08F0; // open fathatan
    case 0x065E:
        return 0x08F1; // open dammatan
    case 0x0656:
        return 0x08F2; // open kasratan
    default:
        return 0;
    }
}

char32_t PrivateOpenTanween(std::string_view utf8)
{
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        // A failed decode leaves at where it was, so the step below is what keeps the loop from
        // standing still.
        if (!NextCodePoint(utf8, at, codePoint)) {
            ++at; // not UTF-8 here; the rest may still hold one
            continue;
        }
        if (OpenTanweenFor(codePoint) != 0)
            return codePoint;
    }
    return 0;
}

std::vector<std::string> ReadArabicLines(int sura)
{
    std::vector<std::string> lines;
    DataFile file;
    file.Open(ArabicFilePath(sura));
    // AtEnd is also true at a 0x1A byte that begins a line, so lines from there on are not read.
    while (!file.AtEnd())
        lines.push_back(file.NextLine());
    file.Finish();
    return lines;
}

const std::string& ArabicText::Verse(VerseId verse)
{
    static const std::string kNone;
    // The second test keeps verse - 1 from going below zero as an index.
    if (!verse.IsVerse() || verse.verse < 1)
        return kNone;
    auto found = suras_.find(verse.sura);
    if (found == suras_.end()) {
        std::vector<std::string> lines;
        try {
            lines = ReadArabicLines(verse.sura);
        } catch (const Failure&) {
            // A missing or unreadable file shows no Arabic; check names it.
        }
        // A failed read is stored as an empty list, so the file is not tried again until Clear.
        // Adding a sura to the map leaves references to other suras' verses valid; Clear ends
        // them.
        found = suras_.emplace(verse.sura, std::move(lines)).first;
    }
    const auto& lines = found->second;
    // Verse 1 is lines[0]; in a file of 286 lines verse 287 gives the empty string.
    return static_cast<std::size_t>(verse.verse) <= lines.size() ? lines[verse.verse - 1] : kNone;
}

} // namespace velmira
