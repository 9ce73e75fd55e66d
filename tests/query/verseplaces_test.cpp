// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmira-query verse over the table of typed references the main window's
// search box is held to as well (placecases.h): the same verse or the same
// refusal for each.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "placecases.h"
#include "readerdata.h"
#include "runtool.h"
#include "scratchfolder.h"

namespace velmira::test {

void PrintTo(const PlaceCase& row, std::ostream* os)
{
    *os << row.name;
}

namespace {

class VersePlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(VersePlaces, ToolReadsAsTheSearchBoxDoes)
{
    const PlaceCase& row = GetParam();
    const ScratchFolder folder;
    WriteReaderData(folder);
    const ToolRun run =
        RunTool(VELMIRA_QUERY_PATH, {"-C", folder.Path().string(), "--porcelain", "verse", row.text}, folder.Path());
    if (row.sura == 0) {
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "velmira-query: " + row.message + "\n");
        EXPECT_EQ(run.exitCode, 2);
        return;
    }
    // The header names the sura and the verses; the first verse's reference
    // line comes second.
    const std::string name = row.sura == 1 ? "FATİHA" : "BAKARA";
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    const std::string reference = "line\tblue\t(" + name + "/";
    const auto at = run.out.find(reference);
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nheader\t" + name + "/" + std::to_string(row.verse)), std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(at + reference.size(), std::to_string(row.verse).size()), std::to_string(row.verse));
}

INSTANTIATE_TEST_SUITE_P(Tool, VersePlaces, testing::ValuesIn(PlaceCases()),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmira::test
