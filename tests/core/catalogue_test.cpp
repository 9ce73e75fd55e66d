// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled catalogue the windows take their Turkish texts from.

#include <cstdint>
#include <fstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/language.h"
#include "rowname.h"
#include "scratchfolder.h"

namespace velmira::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Appends value to bytes as four bytes in the order asked for. The value 28 (0x1C) becomes 1C 00
// 00 00 in little-endian order and 00 00 00 1C in big-endian order.
void PutWord(std::string& bytes, std::uint32_t value, bool bigEndian)
{
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
}

// A catalogue as msgfmt writes one: header, the two tables of (length,
// offset), then the strings, each with its NUL.
std::string Catalogue(const Entries& entries, bool bigEndian = false)
{
    const auto count = static_cast<std::uint32_t>(entries.size());
    // The header is seven words of four bytes, so the first table starts at byte 28. An entry
    // takes two words in each table, hence the steps of 8 * count. With the five entries of
    // kEntries the translations table starts at 68 and the strings at 108.
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    std::uint32_t offset = translations + 8 * count;
    std::string strings;
    std::string originalTable, translationTable;
    for (const auto& [english, turkish] : entries) {
        // The length leaves the closing NUL out, while the offset below steps over it. A plural
        // entry has a NUL inside its text as well, and size() counts that one.
        PutWord(originalTable, static_cast<std::uint32_t>(english.size()), bigEndian);
        PutWord(originalTable, offset, bigEndian);
        strings += english + '\0';
        offset += static_cast<std::uint32_t>(english.size() + 1);
    }
    // The offset runs on from the first loop, so the Turkish strings follow all the English ones
    // in the same block. Merging the two loops would change that layout.
    for (const auto& [english, turkish] : entries) {
        PutWord(translationTable, static_cast<std::uint32_t>(turkish.size()), bigEndian);
        PutWord(translationTable, offset, bigEndian);
        strings += turkish + '\0';
        offset += static_cast<std::uint32_t>(turkish.size() + 1);
    }
    std::string bytes;
    PutWord(bytes, 0x950412de, bigEndian);
    PutWord(bytes, 0, bigEndian);
    PutWord(bytes, count, bigEndian);
    PutWord(bytes, originals, bigEndian);
    PutWord(bytes, translations, bigEndian);
    PutWord(bytes, 0, bigEndian);
    PutWord(bytes, 0, bigEndian);
    return bytes + originalTable + translationTable + strings;
}

// The last entry gives its lengths by hand because a string built from a plain literal would stop
// at the first NUL: 8 + 1 + 8 bytes make 17, and 9 + 1 + 8 make 18.
const Entries kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Back", "Geri"},
    {"%1, verse %2", "%1, %2. ayet"},
    {"menu\4Open", "Aç"},
    {std::string("one file\0%1 files", 17), std::string("bir dosya\0%1 dosya", 18)},
};

struct CatalogueCase {
    const char* name;
    std::string bytes;
    std::unordered_map<std::string, std::string> read;
};

class ReadingACatalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(ReadingACatalogue, GivesTheWindowTextsItHolds)
{
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "velmira.mo";
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before ReadCatalogue opens the file.
    std::ofstream(file, std::ios::binary) << GetParam().bytes;
    EXPECT_EQ(ReadCatalogue(file), GetParam().read);
}

// The header entry, the one with a context before \4 and the plural pair are missing here: the
// reader has to leave them out.
const std::unordered_map<std::string, std::string> kRead = {{"Back", "Geri"}, {"%1, verse %2", "%1, %2. ayet"}};

// The cut at 60 bytes falls inside the originals table, which runs from 28 to 68. The header is
// therefore whole and valid, but the tables and strings it points to are not there.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, ReadingACatalogue,
    ::testing::Values(
        CatalogueCase{"LittleEndianWithoutHeaderContextsAndPlurals", Catalogue(kEntries), kRead},
        CatalogueCase{"BigEndianAlike", Catalogue(kEntries, true), kRead}, CatalogueCase{"EmptyFileIsNone", "", {}},
        CatalogueCase{"OtherMagicIsNone", "not a catalogue at all, no", {}},
        CatalogueCase{"CutShortIsNone", Catalogue(kEntries).substr(0, 60), {}},
        CatalogueCase{"UntranslatedEntryLeftOut", Catalogue({{"Forward", ""}, {"Back", "Geri"}}), {{"Back", "Geri"}}}),
    RowName());

TEST(ReadingACatalogue, MissingFileIsNone)
{
    ScratchFolder folder;
    EXPECT_TRUE(ReadCatalogue(folder.Path() / "velmira.mo").empty());
}

} // namespace
} // namespace velmira::test
