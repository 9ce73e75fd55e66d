// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/programlook.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/programfonts.h"

namespace velmira {

// Sets the application-wide default font and, where Qt can create it, the widget style.
void SetUpProgramLook(QApplication& app)
{
    // Must precede SansSerifFont, which uses the family chosen here.
    LoadProgramFonts();
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);
    app.setFont(SansSerifFont(8));
}

} // namespace velmira
