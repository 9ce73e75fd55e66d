// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Verse references as people type them, with what they name in the commands'
// data set (CommandData): one table that the query tool's "verse" and the
// main window's search box are both held to, so that the two read a
// reference alike. Texts are UTF-8; a verdict is a verse or the message that
// refuses the text: in English as the query tool writes it, and in Turkish as
// the window shows it.

#include <string>
#include <vector>

namespace velmira::test {

struct PlaceCase {
    const char* name;
    std::string text;
    int sura = 0;  // 0: refused with message
    int verse = 0; // the first verse named
    std::string message = {};
    std::string turkish = {};
};

inline const std::vector<PlaceCase>& PlaceCases()
{
    static const std::vector<PlaceCase> cases = {
        {"Slash", "2/3", 2, 3},
        {"Colon", "2:3", 2, 3},
        {"Blank", "2 3", 2, 3},
        {"BlanksAround", " 2/3 ", 2, 3},
        {"NameAndVerse", "Bakara 3", 2, 3},
        {"NameInSmallLetters", "bakara 3", 2, 3},
        {"NameWithColon", "BAKARA:6", 2, 6},
        {"DottedCapitalNameInSmallLetters", "fatiha 2", 1, 2},
        {"NameOfTwoWordsWithCircumflex", "Âl-i İmrân/1", 0, 0, "sura 3 has 0 verses, so there is no verse 1",
         "3. surede 0 ayet var, bu yüzden 1. ayet yok"},
        {"RangeOpensItsFirstVerse", "2/5-6", 2, 5},
        {"VerseZero", "2/0", 0, 0, "verses are numbered from 1 to 99999, not '0'",
         "ayet numaraları 1 ile 99999 arasındadır, '0' olamaz"},
        {"SuraBeyondTheNames", "200/1", 0, 0, "there is no sura 200; the suras are numbered 1 to 114",
         "200 numaralı bir sure yok; sure numaraları 1 ile 114 arasındadır"},
        {"UnknownName", "Yok 5", 0, 0, "no sura is named 'Yok'", "'Yok' adında bir sure yok"},
        {"ReversedRange", "2/7-5", 0, 0, "the verses '7-5' end before they begin", "'7-5' ayetleri başlamadan bitiyor"},
        {"VerseBeyondTheSura", "2/8", 0, 0, "sura 2 has 7 verses, so there is no verse 8",
         "2. surede 7 ayet var, bu yüzden 8. ayet yok"},
        {"FarBeyondTheSura", "Bakara 255", 0, 0, "sura 2 has 7 verses, so there is no verse 255",
         "2. surede 7 ayet var, bu yüzden 255. ayet yok"},
    };
    return cases;
}

} // namespace velmira::test
