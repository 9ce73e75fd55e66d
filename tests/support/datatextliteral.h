// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Data text written in the tests as UTF-8 literals.

#include <string>

namespace velmira::test {

// Windows-1254 bytes of a UTF-8 literal; every letter of it must be in the
// code page.
std::string Cp(const char* utf8);

} // namespace velmira::test
