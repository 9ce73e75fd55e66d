// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/applicationsetup.h"

#include "app/accessibility/readeraccessibility.h"
#include "platform/programlook.h"
#include "skin/jpgbuttonaccessible.h"

namespace velmira {

// Applies the program look to the application, then installs accessibility for the skin buttons
// and for the reader's own controls.
void SetUpApplication(QApplication& app)
{
    SetUpProgramLook(app);
    InstallJpgButtonAccessibility();
    InstallReaderAccessibility();
}

} // namespace velmira
