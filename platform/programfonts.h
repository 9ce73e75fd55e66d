// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fonts the windows are drawn in. The controls ask for Tahoma and for MS
// Sans Serif; the program loads the Tahoma clone of fonts-wine itself (fontconfig
// does not list it) and falls back to DejaVu Sans. MS Sans Serif has no usable
// outline font here, so it is drawn in the same family at its pixel size.

#include <QByteArray>
#include <QFont>

namespace velmira {

// The Tahoma clone as the windows load it: its embedded bitmap strikes are
// hidden (their capital dotted I has no dot) and its OS/2 flag that asks for the
// typographic line metrics is cleared (those put the dot of that I above the
// line, where every control clips it), so the outlines are drawn with the
// line metrics of the original face; and its dotted capital I, a bare stem on
// the advance of the serifed I, gets the advance of its stem. Bytes that are no TrueType font come back
// unchanged.
QByteArray OutlineOnlyFont(QByteArray font);

// Registers the Tahoma clone (its regular face; bold is drawn by emboldening
// it); call once after the application object exists, before the first
// window. Calling it again does nothing.
void LoadProgramFonts();

// True when the Tahoma clone was loaded.
bool TahomaLoaded();

// Points at 96 dots per inch: 8 pt is 11 pixels, 9 pt is 12.
int PixelsOfPoints(int points);

QFont TahomaFont(int points, bool bold = false);
QFont SansSerifFont(int points);

} // namespace velmira
