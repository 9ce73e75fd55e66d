// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The name of a GoogleTest table's row: its own name member, so that a failure
// (and ctest's list) names the case, not its place in the table.
//   INSTANTIATE_TEST_SUITE_P(Core, SplitRules, testing::ValuesIn(kRows), RowName());

#include <gtest/gtest.h>

#include <string>

namespace velmira::test {

struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace velmira::test
