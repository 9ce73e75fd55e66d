// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/accessibility/readeraccessibility.h"

#include <QAccessible>

#include "app/accessibility/announcer.h"
#include "app/controls/outlineviewaccessible.h"
#include "app/resultpane/resultviewaccessible.h"

namespace velmira {
namespace {

// Tries the three interface makers in turn and returns the first interface made; null leaves the
// object to Qt's other factories.
QAccessibleInterface* ReaderFactory(const QString&, QObject* object)
{
    for (auto* make : {ResultViewInterface, OutlineViewInterface, WindowInterface}) {
        if (QAccessibleInterface* made = make(object))
            return made;
    }
    return nullptr;
}

} // namespace

void InstallReaderAccessibility()
{
    // The initialiser of a static local runs once, so later calls skip the install.
    static const bool installed = [] {
        QAccessible::installFactory(ReaderFactory);
        return true;
    }();
    (void)installed;
}

} // namespace velmira
