// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fonts the windows are drawn in. The controls ask for Tahoma and for MS
// Sans Serif; the program loads the Tahoma clone of fonts-wine itself (fontconfig
// does not list it) and falls back to DejaVu Sans. MS Sans Serif has no usable
// outline font here, so it is drawn in the same family at its pixel size.

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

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

// The verses' Arabic is drawn in Amiri Quran (fonts-hosny-amiri), which has
// every Quranic mark; Noto Naskh Arabic (fonts-noto-core) is complete too,
// only its small high meem runs into the damma.
inline constexpr const char* kArabicFamilies[] = {"Amiri Quran", "Noto Naskh Arabic"};

// The first of kArabicFamilies that families holds, or an empty string.
[[nodiscard]] QString ArabicFamilyAmong(const QStringList& families);
// The first of them installed here, or an empty string.
[[nodiscard]] QString InstalledArabicFamily();
// Amiri Quran's letter bodies match the Turkish text's at 1.6 times its size.
inline constexpr double kArabicScale = 1.6;
// The Arabic font beside a pane's font: the family at kArabicScale its size.
[[nodiscard]] QFont ArabicFontBeside(const QFont& paneFont, const QString& family);

} // namespace velmira
