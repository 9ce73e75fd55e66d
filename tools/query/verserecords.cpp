// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verserecords.h"

#include <charconv>
#include <utility>

#include "codepage.h"

namespace velmira {
namespace {

// Reads the whole text as a number or gives 0: "255" gives 255, while empty text, trailing
// characters or a value too large for int give 0.
int Decimal(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

VerseAssembler VerseAssembler::ForSura(int sura, std::string suraName)
{
    VerseAssembler assembler;
    assembler.sura_ = true;
    assembler.suraNumber_ = sura;
    assembler.suraName_ = std::move(suraName);
    return assembler;
}

VerseAssembler VerseAssembler::ForReferences(std::vector<std::string> suraNames, bool searchLines)
{
    VerseAssembler assembler;
    assembler.names_ = std::move(suraNames);
    assembler.searchLines_ = searchLines;
    return assembler;
}

// Numbers count from 1, and 0 means no match. A search starts at the last sura found, itself
// included, so further hits in one sura still match; a miss leaves that starting point alone.
int VerseAssembler::SuraNumber(std::string_view name)
{
    const int count = static_cast<int>(names_.size());
    const int from = searchLines_ ? lastSura_ : 1;
    for (int n = from; n <= count; ++n) {
        if (names_[static_cast<std::size_t>(n - 1)] == name) {
            lastSura_ = n;
            return n;
        }
    }
    return 0;
}

std::optional<VerseRecord> VerseAssembler::Take(const ResultLine& line)
{
    if (sura_) {
        // "text (k)", k counting the lines of the file.
        ++lineNumber_;
        const std::string suffix = " (" + std::to_string(lineNumber_) + ")";
        VerseRecord record{suraNumber_, suraName_,    lineNumber_,  std::to_string(lineNumber_),
                           line.text,   std::nullopt, std::nullopt, std::nullopt};
        // Only the line's own count is cut: the third line "abc (3)" becomes "abc", but a text
        // ending in another number keeps it.
        if (record.text.ends_with(suffix))
            record.text.resize(record.text.size() - suffix.size());
        return record;
    }
    // Any line that isn't blue may be the verse, so it replaces the one waiting, and marks made on
    // the old line go with it.
    if (line.colour != LineColour::Blue) {
        pending_ = line.text;
        pendingMatches_.clear();
        pendingArabicMatches_.clear();
        return std::nullopt;
    }
    if (!pending_)
        return std::nullopt;
    // "(" + name + "/" + verses + ")"
    const std::string_view reference = line.text;
    const std::size_t slash = reference.rfind('/');
    VerseRecord record;
    record.text = std::move(*pending_);
    // Moving the text out leaves the optional engaged; without the reset a second reference line
    // would yield another record.
    pending_.reset();
    if (listMatches_)
        record.matches = std::exchange(pendingMatches_, {});
    if (listMatches_ && !pendingArabicMatches_.empty())
        record.arabicMatches = std::exchange(pendingArabicMatches_, {});
    if (!searchLines_ && record.text.starts_with('-')) {
        // The marks were made on the line with the reader's "-".
        record.text.erase(0, 1);
        if (record.matches) {
            // Offsets move back with the text: [1, 5) becomes [0, 4), and a mark that began on the
            // "-" itself stops at 0.
            for (auto& [begin, end] : *record.matches) {
                begin = begin > 0 ? begin - 1 : 0;
                end = end > 0 ? end - 1 : 0;
            }
        }
    }
    // The last slash divides name from verses: "(A/5-7)" gives "A" and "5-7". A line of another
    // shape leaves both empty, and its verse is 0.
    if (reference.size() >= 3 && reference.front() == '(' && reference.back() == ')'
        && slash != std::string_view::npos) {
        record.suraName = std::string(reference.substr(1, slash - 1));
        record.verseText = std::string(reference.substr(slash + 1, reference.size() - slash - 2));
    }
    record.sura = SuraNumber(record.suraName);
    // The lines of a range carry the same reference; they are its verses in turn.
    const std::size_t dash = record.verseText.find('-');
    const int first = Decimal(std::string_view(record.verseText).substr(0, dash));
    const int last = dash == std::string::npos ? first : Decimal(std::string_view(record.verseText).substr(dash + 1));
    // Three lines under "5-7" become 5, 6 and 7; a fourth starts again at 5. A single verse has
    // first equal to last, so repeating it never counts on.
    if (reference == lastReference_ && lastVerse_ >= first && lastVerse_ < last)
        record.verse = lastVerse_ + 1;
    else
        record.verse = first;
    lastReference_ = std::string(reference);
    lastVerse_ = record.verse;
    return record;
}

void VerseAssembler::Mark(std::size_t begin, std::size_t end)
{
    // Counts only between a verse line and its reference line; at other times the mark is dropped.
    if (pending_)
        pendingMatches_.emplace_back(begin, end);
}

void VerseAssembler::MarkArabic(std::size_t begin, std::size_t end)
{
    if (pending_)
        pendingArabicMatches_.emplace_back(begin, end);
}

void AppendJsonString(std::string& to, std::string_view data)
{
    std::string utf8;
    AppendDataAsUtf8(utf8, data);
    to.push_back('"');
    for (const char c : utf8) {
        // Where char is signed, the bytes of multibyte UTF-8 are negative and would pass for
        // control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            to.push_back('\\');
            to.push_back(c);
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            to += "\\u00";
            to.push_back(kHex[byte >> 4]);
            to.push_back(kHex[byte & 15]);
        } else {
            to.push_back(c);
        }
    }
    to.push_back('"');
}

} // namespace velmira
