// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the whole program shares before its first window: the fonts the
// windows are drawn in, the classic widget style and the accessible
// interfaces of the skin buttons and of the reader's own controls.

class QApplication;

namespace velmira {

// Call once after the application object exists, before the first window.
void SetUpApplication(QApplication& app);

} // namespace velmira
