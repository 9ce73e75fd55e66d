// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/result.h"

#include "core/failure.h"

namespace velmira {

// Counts lines around the derived pane's hooks; count_ rises only after DoAppend returns, so a
// throwing append is not counted.
void BoundedPane::Clear()
{
    DoClear();
    count_ = 0;
}

void BoundedPane::Append(const ResultLine& line)
{
    if (count_ >= capacity_)
        throw Failure("RichEdit line insertion error");
    DoAppend(line);
    ++count_;
}

} // namespace velmira
