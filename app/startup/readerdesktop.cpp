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
    // The icon at every size it is installed in, so no size is scaled from another.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/velmira/icons/%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}

} // namespace velmira
