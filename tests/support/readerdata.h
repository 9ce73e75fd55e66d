// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small data folder with every file the reader asks for, in Windows-1254 with
// CR LF breaks, shaped so that each command's paths and edge cases can be seen.

#include <string>

#include "scratchfolder.h"

namespace velmira::test {

// The 41-character topic of the topic index.
inline const std::string kLongTopic = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmno";

inline std::string SuraName(int n)
{
    switch (n) {
    case 1: return "FAT\xDDHA";           // FATİHA
    case 2: return "BAKARA";
    case 3: return "AL-\xDD \xDDMRAN";    // AL-İ İMRAN
    default: return "SURE " + std::to_string(n);
    }
}

inline void WriteReaderData(const ScratchFolder& folder)
{
    std::string names;
    for (int n = 1; n <= 114; ++n)
        names += SuraName(n) + "\r\n";
    folder.Write("cgi-bin/indexler/sureisimleri.txt", names);

    folder.Write("cgi-bin/sureler/1.txt",
                 "Rahman ve Rahim olan\r\n"
                 "Hamd alemlerin Rabbine\r\n"
                 "Din g\xFCn\xFCn\xFCn sahibi\r\n");  // günü
    folder.Write("cgi-bin/sureler/2.txt",
                 "Elif lam mim\r\n"
                 "Bu kitap\r\n"
                 "rahmet ve merhamet\r\n"
                 "\r\n"
                 "Rahmet indirdik\r\n"
                 "\xDDman edenler\r\n"  // İman
                 "son\r\n");
    folder.Write("cgi-bin/sureler/3.txt", "");  // a sura file without lines
    for (int n = 4; n <= 113; ++n)
        folder.Write("cgi-bin/sureler/" + std::to_string(n) + ".txt", "ayet bir\r\n");
    folder.Write("cgi-bin/sureler/114.txt", "sondaki rahmet\r\n");

    folder.Write("cgi-bin/indexler/kelimeindex.txt",
                 "rahmet|2/3|2/5-6\r\n"
                 "bos|2/7-5\r\n"
                 "\xE7ift|1/1\r\n"   // çift, on two lines
                 "\xE7ift|1/2\r\n"
                 "bozuk|1/1|2/x\r\n"
                 "A|1/3\r\n"
                 "uzak|2/9\r\n");
    folder.Write("cgi-bin/indexler/konuindex.txt",
                 "1|Rahmet|2/3\r\n"
                 "2|\xDD" "badetler|1/1\r\n"  // İbadetler
                 "3|" + kLongTopic + "|2/2\r\n"
                 "4|eksik|2/1|12a/1\r\n");
    folder.Write("cgi-bin/indexler/Tre1", "A\r\n\trahmet\r\n\tbos\r\n\xC7\r\n\t\xE7ift\r\n");
    folder.Write("cgi-bin/indexler/Tre2", "\xDD" "badetler\r\n\tNamaz\r\nRahmet\r\n");
    folder.Write("cgi-bin/indexler/Tre3", "A\r\nB\r\n\xC7\r\n");
    folder.Write("cgi-bin/indexler/Sozluk.txt",
                 "Ahiret: \xF6te d\xFCnya\r\n"   // öte dünya
                 "ahlak: huy\r\n"
                 "Ayet: Kuran c\xFCmlesi\r\n"
                 "Berat: kurtulu\xFE\r\n"       // kurtuluş
                 "\xC7\xF6l: kum\r\n");           // Çöl
}

} // namespace velmira::test
