// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/versereference.h"

#include <charconv>
#include <utility>

#include "core/language.h"

namespace velmira {
namespace {

constexpr std::string_view kBlanks = " \t";
// Far above the longest sura; keeps the numbers well inside an int.
constexpr int kMaxNumber = 99999;

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Windows-1254 letters in their small form; everything else as it is.
char FoldByte(unsigned char byte)
{
    switch (byte) {
    case 'I':
        return '\xFD'; // dotless small i
    case 0xDD:
        return 'i'; // capital I with dot
    case 0xC2:
    case 0xE2:
        return 'a'; // A and a with circumflex
    case 0xCE:
    case 0xEE:
        return 'i'; // I and i with circumflex
    case 0xDB:
    case 0xFB:
        return 'u'; // U and u with circumflex
    case 0xC7:
        return '\xE7'; // C cedilla
    case 0xD0:
        return '\xF0'; // G breve
    case 0xD6:
        return '\xF6'; // O diaeresis
    case 0xDC:
        return '\xFC'; // U diaeresis
    case 0xDE:
        return '\xFE'; // S cedilla
    default:
        break;
    }
    if (byte >= 'A' && byte <= 'Z')
        return static_cast<char>(byte - 'A' + 'a');
    return static_cast<char>(byte);
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Plain decimal digits within kMaxNumber; 0 otherwise.
int Number(std::string_view text)
{
    if (!AllDigits(text) || text.size() > 5)
        return 0;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value <= kMaxNumber ? value : 0;
}

// Marks an English pattern for the catalogue of translations.
constexpr const char* Phrase(const char* english)
{
    return english;
}

VerseReferenceError Error(const char* pattern, std::vector<std::string> arguments = {})
{
    return {FillIn(pattern, arguments), pattern, std::move(arguments)};
}

constexpr const char* kNotAReference =
    Phrase("'%1' is not a verse reference; write it as 2/255, 2:255, 2/5-7 or Bakara 255");

VerseReferenceError NotAReference(std::string_view text)
{
    return Error(kNotAReference, {std::string(text)});
}

bool IsNotAReference(const std::variant<VerseReference, VerseReferenceError>& parsed)
{
    const auto* error = std::get_if<VerseReferenceError>(&parsed);
    return error && error->pattern == kNotAReference;
}

} // namespace

std::string FoldSuraName(std::string_view name)
{
    std::string folded;
    for (const char byte : Trim(name))
        folded.push_back(FoldByte(static_cast<unsigned char>(byte)));
    return folded;
}

std::variant<VerseReference, VerseReferenceError> ParseVerseReference(std::string_view text,
                                                                      const std::vector<std::string>& suraNames)
{
    const std::string_view whole = Trim(text);
    if (whole.empty())
        return Error(Phrase("the verse reference is empty"));
    // The verses follow the last "/" or ":", or else the last blank, so that a
    // name may hold blanks ("Âl-i İmrân 5").
    std::size_t cut = whole.find_last_of("/:");
    if (cut == std::string_view::npos)
        cut = whole.find_last_of(kBlanks);
    if (cut == std::string_view::npos)
        return NotAReference(whole);
    const std::string_view suraPart = Trim(whole.substr(0, cut));
    const std::string_view versePart = Trim(whole.substr(cut + 1));
    if (suraPart.empty() || versePart.empty())
        return NotAReference(whole);

    VerseReference reference;
    const std::size_t dash = versePart.find('-');
    const std::string_view firstText = versePart.substr(0, dash);
    const std::string_view lastText = dash == std::string_view::npos ? firstText : versePart.substr(dash + 1);
    if (!AllDigits(firstText) || !AllDigits(lastText))
        return NotAReference(whole);
    reference.firstVerse = Number(firstText);
    reference.lastVerse = Number(lastText);
    if (reference.firstVerse < 1 || reference.lastVerse < 1)
        return Error(Phrase("verses are numbered from 1 to %1, not '%2'"),
                     {std::to_string(kMaxNumber), std::string(versePart)});
    if (reference.lastVerse < reference.firstVerse)
        return Error(Phrase("the verses '%1' end before they begin"), {std::string(versePart)});

    const int suraCount = static_cast<int>(suraNames.size());
    if (AllDigits(suraPart)) {
        reference.sura = Number(suraPart);
        if (reference.sura < 1 || reference.sura > suraCount)
            return Error(Phrase("there is no sura %1; the suras are numbered 1 to %2"),
                         {std::string(suraPart), std::to_string(suraCount)});
        return reference;
    }
    const std::string wanted = FoldSuraName(suraPart);
    for (int n = 0; n < suraCount; ++n) {
        if (FoldSuraName(suraNames[static_cast<std::size_t>(n)]) == wanted) {
            reference.sura = n + 1;
            return reference;
        }
    }
    return Error(Phrase("no sura is named '%1'"), {std::string(suraPart)});
}

std::variant<VerseReference, VerseReferenceError> ParsePlace(std::string_view text,
                                                             const std::vector<std::string>& suraNames)
{
    auto parsed = ParseVerseReference(text, suraNames);
    if (std::holds_alternative<VerseReference>(parsed) || text.find_first_of("/:") != std::string_view::npos)
        return parsed;
    // Read as a whole sura name or number: a name that ends in a number
    // ("SURE 5") is found so, and a lone word is told the sura it is not.
    auto alone = ParseVerseReference(std::string(text) + "/1", suraNames);
    if (std::holds_alternative<VerseReference>(alone))
        return alone;
    return IsNotAReference(parsed) && !IsNotAReference(alone) ? alone : parsed;
}

} // namespace velmira
