// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four lookups that turn a user's choice into result lines, and the texts
// that go with them. Each throws Failure at the failing step; lines appended
// before it stay in the pane.

#include <functional>
#include <string>
#include <string_view>

#include "readerstate.h"
#include "result.h"

namespace velmira {

class WordMarks;

// Sura reader: lists sura position + 1, each line followed by " (k)", in black.
// Sets verseCount; returns entry + " SURESİ".
std::string ReadSura(ReaderState& state, int position, std::string_view entry, ResultPane& pane);

// The verses the sura reader lists for sura (1 to 114): the lines of its
// file. Throws Failure as the reader would.
[[nodiscard]] int SuraVerseCount(int sura);

// Index lookups: empty the pane, zero verseCount, scan the first 2001 lines of
// the index and list every reference of each line whose key equals nodeText;
// afterMatch runs once after each matching line. Both mark in each verse line
// the forms the builder wrote for the key or topic (core/wordforms.h).
void LookUpWord(ReaderState& state, std::string_view nodeText, ResultPane& pane,
                const std::function<void()>& afterMatch);
void LookUpTopic(ReaderState& state, std::string_view nodeText, ResultPane& pane,
                 const std::function<void()>& afterMatch);
// One reference field ("2/255", "2/5-7"); with marks, the words of each
// verse line that are among them are marked.
void ListVerseRef(ReaderState& state, std::string_view field, ResultPane& pane, const WordMarks* marks = nullptr);
inline constexpr int kIndexLinesRead = 2001;

// Quick search.
inline constexpr int kMinSearchLength = 3;
[[nodiscard]] bool SearchTooShort(std::string_view input);
// The lower form lowers A to Z and the Turkish capitals (the dotted capital
// I to i); the capitalised form raises its first letter, i to the dotted
// capital and the dotless small i to I.
[[nodiscard]] std::string SearchLowerForm(std::string_view input);
[[nodiscard]] std::string CapitalisedForm(std::string_view lowerForm);
// Appends the lines of all 114 suras that hold lowerForm, compared after
// TurkishFold on both sides, so any capital in the line or the input matches;
// adds them to verseCount; true when any. Lines of our own (kOwnNoteStart) are
// never searched.
bool SearchWord(ReaderState& state, std::string_view lowerForm, ResultPane& pane);

// A line the data set builder writes in a sura file for a verse whose meaning
// stands with a neighbour's starts with this; it is not translation text.
inline constexpr std::string_view kOwnNoteStart = "(Meal notu: ";
[[nodiscard]] bool IsOwnNote(std::string_view line);

// Dictionary: the entries whose first character equals nodeText, each followed
// by a line of one blank.
void ListLetterEntries(std::string_view nodeText, ResultPane& pane);

// Texts of the main window (Windows-1254).
[[nodiscard]] std::string WordHeader(std::string_view nodeText);  // + " KELİMESİ İLE İLGİLİ AYETLER"
[[nodiscard]] std::string TopicHeader(std::string_view nodeText); // cut at 40 + "..", + " KONUSU İLE İLGİLİ AYETLER"
[[nodiscard]] std::string SearchHeader(std::string_view lowerForm); // + " KELİMESİNİN GEÇTİĞİ AYETLER"
[[nodiscard]] std::string CountText(int verseCount);                // "<n> ayet"
// \xFD is the dotless small i, \xF0 the small g with breve.
inline constexpr std::string_view kSearchingText = "Aran\xFDyor";
inline constexpr std::string_view kTooShortMessage = "3 harften k\xFDsa kelime aratamazs\xFDn\xFDz!";
inline constexpr std::string_view kNotFoundMessage = "Arad\xFD\xF0\xFDn\xFDz kelime bulunamad\xFD!";
inline constexpr std::string_view kAppCaption = "Velmira";

} // namespace velmira
