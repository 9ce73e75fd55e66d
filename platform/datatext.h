// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text typed or edited by the user, as the Windows-1254 bytes the lookups take.

#include <QString>
#include <string>

namespace velmira {

// Every character that Windows-1254 cannot hold becomes "?", so a word with
// such a character simply finds nothing.
std::string DataTextOf(const QString& text);

} // namespace velmira
