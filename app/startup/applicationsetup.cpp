// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/applicationsetup.h"

#include <QApplication>
#include <QStyleFactory>

#include "app/accessibility/readeraccessibility.h"
#include "platform/programfonts.h"
#include "skin/jpgbuttonaccessible.h"

namespace velmira {

void SetUpApplication(QApplication& app)
{
    LoadProgramFonts();
    // The classic style draws the tree's dotted lines and plus boxes.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);
    app.setFont(SansSerifFont(8));
    InstallJpgButtonAccessibility();
    InstallReaderAccessibility();
}

} // namespace velmira
