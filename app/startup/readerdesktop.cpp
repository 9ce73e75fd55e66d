// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/readerdesktop.h"

#include <QApplication>
#include <QIcon>

#include "velmiraversion.h"

namespace velmira {

void SetUpDesktopIdentity(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("velmira"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion.data(), kVersion.size()));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId.data(), kAppId.size()));
    // The sizes a window manager draws a window's icon at (title bar, task
    // list, switcher, twice over on a scaled screen), each as installed so none
    // is scaled from another. Every size handed to the window is decoded and
    // sent to the X server before the window maps; 128 and 256 pixels were nine
    // tenths of that, and the launchers that show them take them from the
    // installed icon theme through the desktop entry named above.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/velmira/icons/%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}

} // namespace velmira
