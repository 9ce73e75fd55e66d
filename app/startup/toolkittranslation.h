// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The toolkit's own texts (the panes' context menu, the print and file
// dialogs) in Turkish, as the rest of the program speaks, whatever the
// desktop's language: a Turkish program with English dialogs reads as broken.

class QCoreApplication;

namespace velmira {

// Installs Qt's Turkish translation on the application; false when the
// translation files are not installed (the toolkit then stays in English).
bool InstallToolkitTranslation(QCoreApplication& app);

} // namespace velmira
