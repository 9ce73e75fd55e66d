// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readerdata.h"

namespace velmira::test {

namespace {

// Sura names and files for all 114 suras: the ones given, every other one
// named by fill and holding the one line filler.
void AddSuras(ReaderFiles& files, const std::map<int, std::string>& names, const std::string& fill,
              const std::map<int, std::string>& texts, const std::string& filler)
{
    std::string all;
    for (int n = 1; n <= 114; ++n) {
        const auto name = names.find(n);
        // A sura without a given name gets fill and its number: "SURE " gives "SURE 5" for sura 5.
        // Line n of the names file is thus the name of sura n.
        all += (name != names.end() ? name->second : fill + std::to_string(n)) + "\r\n";
        const auto text = texts.find(n);
        // An empty text still counts as given: sura 3 gets a file of zero bytes, not the filler.
        files["sureler/" + std::to_string(n) + ".txt"] = text != texts.end() ? text->second : filler;
    }
    files["indexler/sureisimleri.txt"] = all;
}

} // namespace

std::string SuraName(int n)
{
    switch (n) {
    case 1:
        return "FAT\xDDHA"; // FATİHA
    case 2:
        return "BAKARA";
    case 3:
        return "AL-\xDD \xDDMRAN"; // AL-İ İMRAN
    default:
        return "SURE " + std::to_string(n);
    }
}

ReaderFiles CommandData()
{
    ReaderFiles files;
    // The fill "SURE " matches the default case of SuraName, so SuraName(n) gives the stored name
    // for all 114 suras of this set.
    AddSuras(files, {{1, SuraName(1)}, {2, SuraName(2)}, {3, SuraName(3)}}, "SURE ",
             {{1, "Rahman ve Rahim olan\r\n"
                  "Hamd alemlerin Rabbine\r\n"
                  "Din g\xFCn\xFCn\xFCn sahibi\r\n"}, // günü
              {2, "Elif lam mim\r\n"
                  "Bu kitap\r\n"
                  "rahmet ve merhamet\r\n"
                  "\r\n"
                  "Rahmet indirdik\r\n"
                  "\xDDman edenler\r\n" // İman
                  "son\r\n"},
              {3, ""}, // a sura file without lines
              {114, "sondaki rahmet\r\n"}},
             "ayet bir\r\n");
    // The references are meant against the seven lines of sura 2 and the three of sura 1: 2/7-5
    // runs backwards, 2/x has no number, 2/9 lies past the end and 1/3 is the last line. Changing
    // the sura texts above changes which of these cases hold.
    files["indexler/kelimeindex.txt"] = "rahmet|2/3|2/5-6\r\n"
                                        "bos|2/7-5\r\n"
                                        "\xE7ift|1/1\r\n" // çift, on two lines
                                        "\xE7ift|1/2\r\n"
                                        "bozuk|1/1|2/x\r\n"
                                        "A|1/3\r\n"
                                        "uzak|2/9\r\n";
    // The literal is split after \xDD because b is a hex digit and would be read as part of the
    // escape.
    files["indexler/konuindex.txt"] = "1|Rahmet|2/3\r\n"
                                      "2|\xDD"
                                      "badetler|1/1\r\n" // İbadetler
                                      "3|"
                                      + kLongTopic
                                      + "|2/2\r\n"
                                        "4|eksik|2/1|12a/1\r\n";
    // The three tabbed words all have lines in the word index above: rahmet a good one, bos a
    // backward range, çift two lines.
    files["indexler/Tre1"] = "A\r\n\trahmet\r\n\tbos\r\n\xC7\r\n\t\xE7ift\r\n";
    // Namaz has no line in this set's topic index, while İbadetler and Rahmet have one.
    files["indexler/Tre2"] = "\xDD"
                             "badetler\r\n\tNamaz\r\nRahmet\r\n";
    files["indexler/Tre3"] = "A\r\nB\r\n\xC7\r\n";
    // ahlak is the one entry that starts with a small letter, between two that start with a
    // capital A.
    files["indexler/Sozluk.txt"] = "Ahiret: \xF6te d\xFCnya\r\n" // öte dünya
                                   "ahlak: huy\r\n"
                                   "Ayet: Kuran c\xFCmlesi\r\n"
                                   "Berat: kurtulu\xFE\r\n" // kurtuluş
                                   "\xC7\xF6l: kum\r\n";    // Çöl
    return files;
}

ReaderFiles WindowData()
{
    ReaderFiles files;
    // The fill has no space here, so sura 3 is "SURE3"; SuraName fits only suras 1 and 2 of this
    // set.
    AddSuras(files, {{1, "FAT\xDDHA"}, {2, "BAKARA"}}, "SURE",
             {{1, "Hamd Allah'ad\xFDr\r\n" // Allah'adır
                  "O rahmet sahibidir\r\n"
                  "Din g\xFCn\xFCn\xFCn sahibi\r\n"},
              {2, "Elif lam mim\r\n"
                  "Rahmet ve merhamet\r\n"
                  "Allah rahmet eder\r\n"
                  "Namaz k\xFDl\xFDn\r\n" // kılın
                  "Son ayet\r\n"},
              {3, ""}},
             "bir ayet\r\n");
    // Sura 115 is one past the last, and 2/9-8 both runs backwards and lies beyond the five lines
    // of sura 2.
    files["indexler/kelimeindex.txt"] = "rahmet|1/2|2/1-2\r\nHarfler|2/4\r\nbozuk|1/1|115/1\r\nhi\xE7|2/9-8\r\n";
    // bilinmez has no line in the word index, and Harfler has one although it stands untabbed with
    // a word below it.
    files["indexler/Tre1"] = "R\r\n\trahmet\r\n\tbilinmez\r\nHarfler\r\n\tbozuk\r\n";
    // Peygamberlerin kıssaları ve onlardan alınan dersler
    const std::string wide = "Peygamberlerin k\xFDssalar\xFD ve onlardan al\xFDnan dersler";
    // The same string goes into the topic index and Tre2, so the two agree byte for byte.
    files["indexler/konuindex.txt"] = "1|Namaz|2/4\r\n2|" + wide + "|1/3\r\n";
    files["indexler/Tre2"] = "\xDD"
                             "badetler\r\n\tNamaz\r\n\t"
                             + wide + "\r\n";
    files["indexler/Tre3"] = "A\r\nB\r\n\xC7\r\n";
    files["indexler/Sozluk.txt"] = "Ahiret: \xF6"
                                   "b\xFCr d\xFCnya\r\n" // öbür dünya
                                   "Ayet: Kuran'\xFDn bir c\xFCmlesi\r\n"
                                   "Berat: kurtulu\xFE belgesi\r\n"
                                   "\xC7ile: s\xFDk\xFDnt\xFD\r\n"; // Çile: sıkıntı
    return files;
}

void WriteReaderData(const ScratchFolder& folder, const ReaderFiles& files)
{
    // Files already in the folder that the set does not name stay as they are.
    for (const auto& [path, bytes] : files)
        folder.Write("cgi-bin/" + path, bytes);
}

DataFolder::DataFolder(const ReaderFiles& files)
{
    // folder_ is declared before in_, so the folder exists and is the working directory by now. On
    // destruction the order reverses: the process leaves the folder before it is removed.
    WriteReaderData(folder_, files);
}

void DataFolder::Write(const std::string& relative, const std::string& bytes) const
{
    folder_.Write("cgi-bin/" + relative, bytes);
}

void DataFolder::Remove(const std::string& relative) const
{
    folder_.Remove("cgi-bin/" + relative);
}

} // namespace velmira::test
