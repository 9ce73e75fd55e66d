// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the desktop knows the reader: its application id, which names the
// installed desktop entry, and the window icon built into the program.

class QApplication;

namespace velmira {

void SetUpDesktopIdentity(QApplication& app);

} // namespace velmira
