// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look every window of the program shares: the program's fonts and the
// classic widget style, which draws the trees' dotted lines and plus boxes.

class QApplication;

namespace velmira {

// Call once after the application object exists, before the first window.
void SetUpProgramLook(QApplication& app);

} // namespace velmira
