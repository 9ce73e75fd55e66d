// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/programfonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>

namespace velmira {
namespace {

// Only the regular file is loaded. The clone's bold file carries the regular
// outlines on wider advances; its weight lives in the bitmap strikes that are
// hidden here, so matched as "Bold" it would draw regular strokes with gaps
// (widest after "/"). With no bold face in the family, Qt emboldens the regular
// outlines and widens each advance by the added stroke.
const char* const kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";
QString gFamily = QStringLiteral("DejaVu Sans");
bool gTahoma = false;

quint32 BigEndian32(const QByteArray& data, qsizetype at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

quint16 BigEndian16(const QByteArray& data, qsizetype at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return quint16(b[0] << 8 | b[1]);
}

// Offset of the table with this tag, or -1.
qsizetype TableOffset(const QByteArray& font, const char* tag)
{
    const int tables = BigEndian16(font, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (font.mid(entry, 4) == QByteArray(tag, 4)) {
            const qsizetype offset = BigEndian32(font, entry + 8);
            return offset < font.size() ? offset : -1;
        }
    }
    return -1;
}

// The clone's dotted capital I is a bare stem standing on the advance of the
// serifed I, which leaves a gap after it in every Turkish word that has it.
// Its advance becomes the stem with its left bearing on both sides.
void TightenDottedCapitalI(QByteArray& font)
{
    const qsizetype hhea = TableOffset(font, "hhea");
    const qsizetype hmtx = TableOffset(font, "hmtx");
    const qsizetype head = TableOffset(font, "head");
    if (hhea < 0 || hmtx < 0 || head < 0 || hhea + 36 > font.size() || head + 20 > font.size())
        return;
    const int unitsPerEm = BigEndian16(font, head + 18);
    const QRawFont raw(font, unitsPerEm);
    if (!raw.isValid() || unitsPerEm == 0)
        return;
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(0x0130)));
    const quint32 glyph = glyphs.value(0);
    const int longMetrics = BigEndian16(font, hhea + 34);
    const qsizetype metric = hmtx + 4 * qsizetype(glyph);
    if (glyph == 0 || int(glyph) >= longMetrics || metric + 4 > font.size())
        return;
    const QRectF bounds = raw.pathForGlyph(glyph).boundingRect();
    const int advance = BigEndian16(font, metric);
    const int tight = qRound(2 * bounds.left() + bounds.width());
    if (bounds.isEmpty() || bounds.left() < 0 || tight >= advance)
        return;
    font[metric] = char(tight >> 8);
    font[metric + 1] = char(tight & 0xFF);
}

QFont FontOf(int points, bool bold)
{
    QFont font(gFamily);
    font.setPixelSize(PixelsOfPoints(points));
    font.setBold(bold);
    return font;
}

} // namespace

QByteArray OutlineOnlyFont(QByteArray font)
{
    if (font.size() < 12 || BigEndian32(font, 0) != 0x00010000)
        return font;
    const int tables = static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
    if (font.size() < 12 + 16 * qsizetype(tables))
        return font;
    for (int i = 0; i < tables; ++i) {
        char* entry = font.data() + 12 + 16 * i;
        const QByteArray tag(entry, 4);
        // A renamed table is one FreeType does not look for; the order of the
        // directory stays sorted.
        if (tag == "EBDT" || tag == "EBLC" || tag == "EBSC")
            entry[3] = 'x';
        if (tag == "OS/2") {
            const quint32 offset = BigEndian32(font, 12 + 16 * i + 8);
            const qsizetype fsSelectionLow = qsizetype(offset) + 63;
            if (fsSelectionLow < font.size())
                font[fsSelectionLow] = char(static_cast<unsigned char>(font[fsSelectionLow]) & ~0x80);
        }
    }
    TightenDottedCapitalI(font);
    return font;
}

void LoadProgramFonts()
{
    if (gTahoma)
        return;
    QFile file(QString::fromLatin1(kTahomaFile));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const int id = QFontDatabase::addApplicationFontFromData(OutlineOnlyFont(file.readAll()));
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        gFamily = QFontDatabase::applicationFontFamilies(id).first();
        gTahoma = true;
    }
}

bool TahomaLoaded()
{
    return gTahoma;
}

int PixelsOfPoints(int points)
{
    return (points * 96 + 36) / 72;
}

QFont TahomaFont(int points, bool bold)
{
    return FontOf(points, bold);
}

QFont SansSerifFont(int points)
{
    return FontOf(points, false);
}

QString ArabicFamilyAmong(const QStringList& families)
{
    for (const char* family : kArabicFamilies) {
        if (families.contains(QString::fromLatin1(family), Qt::CaseInsensitive))
            return QString::fromLatin1(family);
    }
    return {};
}

QString InstalledArabicFamily()
{
    return ArabicFamilyAmong(QFontDatabase::families());
}

QFont ArabicFontBeside(const QFont& paneFont, const QString& family)
{
    QFont font(family);
    if (paneFont.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(paneFont.pixelSize() * kArabicScale))));
    else
        font.setPointSizeF(paneFont.pointSizeF() * kArabicScale);
    // A mark the family lacks is drawn from another face rather than as a box.
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace velmira
