// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/readerstate.h"

#include "core/datafile.h"
#include "core/paths.h"

namespace velmira {

void SuraNames::Load()
{
    DataFile file;
    file.Open(std::string(kNamesFile));
    // Exactly 114 reads and no end test: a short file leaves the rest empty.
    for (int n = 1; n <= kCount; ++n)
        names_[static_cast<std::size_t>(n)] = file.NextLine();
    file.Finish();
}

} // namespace velmira
