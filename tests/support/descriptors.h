// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For checks that a command leaves no file open.

namespace velmira::test {

// Number of file descriptors this process holds open.
[[nodiscard]] int OpenDescriptorCount();

} // namespace velmira::test
