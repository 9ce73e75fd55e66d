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

// Sura reader: lists sura position + 1, each line followed by " (k)", in black.
// Sets verseCount; returns entry + " SURESİ".
std::string ReadSura(ReaderState& state, int position, const std::string& entry, ResultPane& pane);

// Index lookups: empty the pane, zero verseCount, scan the first 2001 lines of
// the index and list every reference of each line whose key equals nodeText;
// afterMatch runs once after each matching line.
void LookUpWord(ReaderState& state, const std::string& nodeText, ResultPane& pane,
                const std::function<void()>& afterMatch);
void LookUpTopic(ReaderState& state, const std::string& nodeText, ResultPane& pane,
                 const std::function<void()>& afterMatch);
// One reference field ("2/255", "2/5-7").
void ListVerseRef(ReaderState& state, const std::string& field, ResultPane& pane);
inline constexpr int kIndexLinesRead = 2001;

// Quick search.
inline constexpr int kMinSearchLength = 3;
bool SearchTooShort(std::string_view input);
std::string SearchLowerForm(std::string_view input);
std::string CapitalisedForm(std::string_view lowerForm);
// Appends the hits of all 114 suras; adds them to verseCount; true when any.
bool SearchWord(ReaderState& state, const std::string& lowerForm, ResultPane& pane);

// Dictionary: the entries whose first character equals nodeText, each followed
// by a line of one blank.
void ListLetterEntries(const std::string& nodeText, ResultPane& pane);

// Texts of the main window (Windows-1254).
std::string WordHeader(std::string_view nodeText);   // + " KELİMESİ İLE İLGİLİ AYETLER"
std::string TopicHeader(std::string_view nodeText);  // cut at 40 + "..", + " KONUSU İLE İLGİLİ AYETLER"
std::string SearchHeader(std::string_view lowerForm); // + " KELİMESİNİN GEÇTİĞİ AYETLER"
std::string CountText(int verseCount);               // "<n> ayet"
extern const std::string kSearchingText;             // "Aranıyor"
extern const std::string kTooShortMessage;           // "3 harften kısa kelime aratamazsınız!"
extern const std::string kNotFoundMessage;           // "Aradığınız kelime bulunamadı!"
extern const std::string kAppCaption;                // "Velmira"

} // namespace velmira
