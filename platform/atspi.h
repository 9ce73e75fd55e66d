// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Signals the toolkit's accessibility bridge does not send in Qt 6.4, sent on
// the bridge's own connection to the accessibility bus, so they come from the
// program's bus name as the bridge's own signals do.

class QAccessibleInterface;

namespace velmira {

// Tells screen readers on the bus that a state ("expanded", "collapsed") of
// the object turned on or off. Does nothing when no bridge is connected.
void SendAtspiStateChange(QAccessibleInterface* object, const char* state, bool on);

} // namespace velmira
