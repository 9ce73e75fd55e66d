// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skinart.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmira {
namespace {

// One palette for both windows, so the faces, strips and panes match.
const QColor kNavy(24, 34, 100);
const QColor kNavyTop(31, 43, 120);
const QColor kNavyBottom(18, 26, 82);
const QColor kTitleCyan(64, 224, 234);
const QColor kFrameDark(16, 20, 58);
const QColor kFrameLight(198, 208, 246);
const QColor kFrameMid(58, 68, 156);
const QColor kBodyLeft(86, 103, 191);
const QColor kBodyMiddle(169, 183, 232);
const QColor kBodyRight(61, 68, 172);
const QColor kPaneBorder(26, 28, 44);
// Partly transparent, with alpha 110 of 255, so the body gradient still shows through the shadow.
const QColor kPaneShadow(48, 56, 128, 110);
const QColor kModeFaceTop(62, 69, 192);
const QColor kModeFaceBottom(43, 48, 164);
const QColor kModeDownFace(174, 188, 227);
const QColor kBevelLight(236, 240, 252);
const QColor kBevelDark(20, 22, 72);

const char* kTahomaRegular = "/usr/share/wine/fonts/tahoma.ttf";
const char* kTahomaBold = "/usr/share/wine/fonts/tahomabd.ttf";

// The size is in pixels, not points, so the lettering does not change with the screen's resolution
// setting. Without subpixel smoothing, glyph edges blend between text and background colour and
// get no coloured fringes.
QFont SkinFont(const SkinFonts& fonts, int pixelSize, bool bold)
{
    QFont font(fonts.family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

// The bold face of the Tahoma clone is light at these sizes; a second strike
// one pixel to the right gives the weight of a heavy screen font.
void DrawHeavyText(QPainter& painter, QPoint baseline, const QString& text)
{
    painter.drawText(baseline, text);
    // The offset is one unit of the painter's coordinates, so on a canvas of scale 2 the second
    // strike lands two real pixels over and the weight stays in proportion.
    painter.drawText(baseline + QPoint(1, 0), text);
}

// The picture's own coordinates whatever the scale: a painter on the canvas
// draws the same design at scale times the pixels.
QImage Canvas(const SkinPictureInfo& info, int scale)
{
    QImage image(info.width * scale, info.height * scale, QImage::Format_RGB32);
    // The pixel ratio makes the painter map one picture unit to scale real pixels. At scale 2 a 75
    // by 25 face has 150 by 50 pixels, yet the drawing code still works in 75 by 25. It must be
    // set before a painter is opened on the image.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    return image;
}

QRect Area(const SkinPictureInfo& info)
{
    return QRect(0, 0, info.width, info.height);
}

// A one-pixel outline just inside r, made of filled edges: a pen's line would
// straddle the edge once the picture is drawn at a larger scale.
void DrawOutline(QPainter& painter, const QRect& r, const QColor& colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    // The sides leave out the corner rows, which the top and bottom edges have already filled, so
    // a translucent colour would not be blended twice there.
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
}

// Text whose capitals end on the row bottom, starting at x.
void DrawCapsText(QPainter& painter, const QFont& font, const QColor& colour, int x, int bottom, const QString& text,
                  bool heavy)
{
    // The baseline lies on the lower edge of the bottom row, hence bottom + 1: for bottom 17 the
    // text is drawn at y 18 and its capitals fill rows up to 17.
    painter.setFont(font);
    painter.setPen(colour);
    if (heavy)
        DrawHeavyText(painter, QPoint(x, bottom + 1), text);
    else
        painter.drawText(QPoint(x, bottom + 1), text);
}

// Text centred on the face; pressed faces shift it by one pixel right and down.
void DrawFaceText(QPainter& painter, const QFont& font, const QColor& colour, const QRect& face, const QString& text,
                  bool shifted)
{
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text) + 1; // the second strike
    const int capHeight = metrics.capHeight();
    // The added 1 rounds an odd remainder towards the left margin. On a face 75 wide, text of
    // width 50 starts at 26 / 2 = 13, leaving 13 pixels on the left and 12 on the right; a shifted
    // face starts it at 14.
    const int x = face.left() + (face.width() - width + 1) / 2 + (shifted ? 1 : 0);
    // Only the capital height is centred, so descenders do not push the word up. With height 25
    // and capitals of 8, the baseline is 33 / 2 = 16, leaving 8 rows above the capitals and 9
    // below.
    const int baseline = face.top() + (face.height() + capHeight) / 2 + (shifted ? 1 : 0);
    DrawHeavyText(painter, QPoint(x, baseline), text);
}

// One-pixel edges: light on top and left, dark on bottom and right when raised.
void DrawBevel(QPainter& painter, const QRect& r, const QColor& light, const QColor& dark, bool raised)
{
    // Swapping the two colours turns the same edges from raised to sunken.
    const QColor& topLeft = raised ? light : dark;
    const QColor& bottomRight = raised ? dark : light;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    // The order decides the corners. The bottom edge overwrites the lower end of the left edge,
    // while the right edge starts one row down and leaves the top right corner in the top colour.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), bottomRight);
}

void FillVertical(QPainter& painter, const QRect& r, const QColor& top, const QColor& bottom)
{
    // QRect's bottomLeft is the last row inside the rectangle, so that row gets the full bottom
    // colour.
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(r, gradient);
}

// The white pane under a list, tree or text control, with its border and a soft
// shadow on the right and bottom.
void DrawPane(QPainter& painter, int left, int top, int right, int bottom)
{
    // All four bounds are inclusive, and the shadow falls outside them. For the pane 18, 80, 264,
    // 502 it takes row 503 and column 265, starting one pixel in from the left and top so that it
    // looks cast down and right.
    painter.fillRect(QRect(left + 1, bottom + 1, right - left + 1, 1), kPaneShadow);
    painter.fillRect(QRect(right + 1, top + 1, 1, bottom - top + 1), kPaneShadow);
    // The border is a full rectangle that the white one, a pixel smaller on each side, then
    // covers. What remains is the one-pixel edge, inside the given bounds.
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), kPaneBorder);
    painter.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)), Qt::white);
}

// Frame, body gradient and title strip shared by both windows.
void DrawWindowBase(QPainter& painter, const QSize& size, int stripTop, int stripBottom, int stripInset)
{
    // Later layers cover earlier ones: the body first, then the frame, then the strip. Callers add
    // lettering and panes afterwards, because the body fill would wipe out anything drawn before
    // it.
    const QRect all(QPoint(0, 0), size);
    QLinearGradient body(0, 0, size.width() - 1, 0);
    body.setColorAt(0, kBodyLeft);
    body.setColorAt(0.5, kBodyMiddle);
    body.setColorAt(1, kBodyRight);
    painter.fillRect(all, body);

    // Three nested outlines take pixels 0, 1 and 2 from each edge, so a strip inset of more than 2
    // keeps clear of the frame.
    DrawOutline(painter, all, kFrameDark);
    DrawOutline(painter, all.adjusted(1, 1, -1, -1), kFrameLight);
    DrawOutline(painter, all.adjusted(2, 2, -2, -2), kFrameMid);

    // The inset applies to both sides and the corners are inclusive: a width of 650 with inset 5
    // gives a strip from x 5 to x 644.
    const QRect strip(QPoint(stripInset, stripTop), QPoint(size.width() - 1 - stripInset, stripBottom));
    FillVertical(painter, strip, kNavyTop, kNavyBottom);
    // The highlight replaces the first row of the strip's gradient, while the light rule below
    // lies one row under stripBottom, outside the strip.
    painter.fillRect(QRect(strip.left(), strip.top(), strip.width(), 1), kNavy.lighter(135));
    painter.fillRect(QRect(strip.left(), stripBottom + 1, strip.width(), 1), kFrameLight);
}

QImage DrawMainBackground(const SkinPictureInfo& info, const SkinFonts& fonts, int scale)
{
    QImage image = Canvas(info, scale);
    QPainter painter(&image);
    // The strip covers rows 5 to 23 and the title's capitals end on row 17, so moving the strip
    // means moving the title too. Pane positions are in unscaled picture units.
    DrawWindowBase(painter, Area(info).size(), 5, 23, 5);
    DrawCapsText(painter, SkinFont(fonts, 12, true), kTitleCyan, 19, 17, QStringLiteral("Velmira"), true);
    DrawPane(painter, 18, 80, 264, 502);   // sura list and both index trees
    DrawPane(painter, 283, 80, 625, 502);  // result pane
    DrawPane(painter, 111, 512, 224, 533); // search field
    return image;
}

QImage DrawDictionaryBackground(const SkinPictureInfo& info, const SkinFonts& fonts, int scale)
{
    QImage image = Canvas(info, scale);
    QPainter painter(&image);
    DrawWindowBase(painter, Area(info).size(), 4, 22, 4);
    DrawCapsText(painter, SkinFont(fonts, 12, true), Qt::white, 26, 16, QStringLiteral("Sözlük"), true);
    DrawPane(painter, 25, 51, 63, 433);  // letter tree
    DrawPane(painter, 73, 51, 367, 433); // entries
    return image;
}

// The two states differ in more than colour: up is a gradient with a raised edge and white text,
// down is a flat pale face with a sunken edge and black text moved one pixel.
QImage DrawModeFace(const SkinPictureInfo& info, const SkinFonts& fonts, int scale, const QString& text, bool down)
{
    QImage image = Canvas(info, scale);
    QPainter painter(&image);
    const QRect face = Area(info);
    if (down) {
        painter.fillRect(face, kModeDownFace);
        DrawBevel(painter, face, kBevelLight, kBevelDark, false);
        DrawFaceText(painter, SkinFont(fonts, 11, true), Qt::black, face, text, true);
    } else {
        FillVertical(painter, face, kModeFaceTop, kModeFaceBottom);
        DrawBevel(painter, face, QColor(150, 160, 236), kBevelDark, true);
        DrawFaceText(painter, SkinFont(fonts, 11, true), Qt::white, face, text, false);
    }
    return image;
}

// Raised and shifted are separate because the callers combine them differently: the pressed Sözlük
// face is sunken, but the pressed Ara face keeps its raised edge, and both move their text.
QImage DrawGreyFace(const SkinPictureInfo& info, const SkinFonts& fonts, int scale, const QString& text,
                    const QColor& colour, bool raised, bool shifted)
{
    QImage image = Canvas(info, scale);
    QPainter painter(&image);
    const QRect face = Area(info);
    // The given colour is the middle tone; the gradient runs from slightly lighter at the top to
    // slightly darker at the bottom.
    FillVertical(painter, face, colour.lighter(106), colour.darker(104));
    DrawBevel(painter, face, QColor(246, 246, 252), QColor(62, 60, 84), raised);
    DrawFaceText(painter, SkinFont(fonts, 11, true), Qt::black, face, text, shifted);
    return image;
}

QImage DrawCloseFace(const SkinPictureInfo& info, int scale, bool down)
{
    QImage image = Canvas(info, scale);
    QPainter painter(&image);
    painter.fillRect(Area(info), kNavy);
    DrawOutline(painter, Area(info), down ? kTitleCyan : QColor(Qt::white));
    // Smoothing is switched on for the diagonal strokes after the straight outline has been
    // filled.
    painter.setRenderHint(QPainter::Antialiasing);
    QPen cross(down ? QColor(160, 166, 184) : QColor(222, 226, 234), 1.8);
    cross.setCapStyle(Qt::FlatCap);
    painter.setPen(cross);
    // The cross is centred on the 14-pixel face, since 3.5 and 10.5 lie equally far from the
    // middle at 7. These are fixed coordinates, so another face size would need new ones.
    painter.drawLine(QPointF(3.5, 3.5), QPointF(10.5, 10.5));
    painter.drawLine(QPointF(10.5, 3.5), QPointF(3.5, 10.5));
    return image;
}

QImage DrawPlate(const SkinPictureInfo& info, const SkinFonts& fonts, int scale)
{
    QImage image = Canvas(info, scale);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, info.width - 1, 0);
    gradient.setColorAt(0, QColor(164, 175, 229));
    gradient.setColorAt(1, QColor(86, 92, 180));
    painter.fillRect(Area(info), gradient);

    // The words are spread to run from x 8 to x 207.
    const QString text = QStringLiteral("Bismillahirrahmanirrahim");
    QFont font = SkinFont(fonts, 12, true);
    // The natural width is measured before any spacing is set; measured afterwards, it would
    // already include the spread.
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    // From 8 to 207 inclusive is 200 pixels, and the 24 letters have 23 gaps between them. A
    // natural width of 154 gives 46 / 23 = 2 extra pixels per gap; a width above 200 gives a
    // negative value and draws the letters closer together.
    const qreal spacing = qreal(200 - natural) / qreal(text.size() - 1);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    // Drawn with a single strike, as a second one would carry the last letter a pixel past the
    // intended end.
    DrawCapsText(painter, font, Qt::black, 8, 14, text, false);
    return image;
}

} // namespace

// Needs a running QGuiApplication, because the font database belongs to it. The fallback family is
// set first and replaced only when the whole load succeeds, so a partial failure still returns a
// usable name with tahoma false.
SkinFonts LoadSkinFonts()
{
    SkinFonts fonts;
    fonts.family = QStringLiteral("DejaVu Sans");
    // Both weights are required, since SkinFont asks for bold by flag and would get an
    // artificially thickened regular face if the bold file were absent.
    if (QFile::exists(kTahomaRegular) && QFile::exists(kTahomaBold)) {
        const int regular = QFontDatabase::addApplicationFont(kTahomaRegular);
        const int bold = QFontDatabase::addApplicationFont(kTahomaBold);
        // A negative id means that the font could not be registered. The family name comes from
        // the regular file, and the bold face is then found under that same name.
        if (regular >= 0 && bold >= 0 && !QFontDatabase::applicationFontFamilies(regular).isEmpty()) {
            fonts.family = QFontDatabase::applicationFontFamilies(regular).first();
            fonts.tahoma = true;
        }
    }
    return fonts;
}

QImage DrawSkinPicture(const SkinPictureInfo& info, const SkinFonts& fonts, int scale)
{
    // Up and down variants share one drawing function and differ in the arguments, so a new button
    // state usually needs just a case here and an entry in kSkinPictures.
    switch (info.picture) {
    case SkinPicture::MainBackground:
        return DrawMainBackground(info, fonts, scale);
    case SkinPicture::SurelerUp:
        return DrawModeFace(info, fonts, scale, QStringLiteral("Sureler"), false);
    case SkinPicture::SurelerDown:
        return DrawModeFace(info, fonts, scale, QStringLiteral("Sureler"), true);
    case SkinPicture::KelimelerUp:
        return DrawModeFace(info, fonts, scale, QStringLiteral("Kelimeler"), false);
    case SkinPicture::KelimelerDown:
        return DrawModeFace(info, fonts, scale, QStringLiteral("Kelimeler"), true);
    case SkinPicture::KonularUp:
        return DrawModeFace(info, fonts, scale, QStringLiteral("Konular"), false);
    case SkinPicture::KonularDown:
        return DrawModeFace(info, fonts, scale, QStringLiteral("Konular"), true);
    case SkinPicture::CloseUp:
        return DrawCloseFace(info, scale, false);
    case SkinPicture::CloseDown:
        return DrawCloseFace(info, scale, true);
    case SkinPicture::Plate:
        return DrawPlate(info, fonts, scale);
    case SkinPicture::SozlukUp:
        return DrawGreyFace(info, fonts, scale, QStringLiteral("Sözlük"), QColor(147, 145, 169), true, false);
    case SkinPicture::SozlukDown:
        return DrawGreyFace(info, fonts, scale, QStringLiteral("Sözlük"), QColor(208, 207, 225), false, true);
    case SkinPicture::AraUp:
        return DrawGreyFace(info, fonts, scale, QStringLiteral("Ara"), QColor(152, 154, 167), true, false);
    case SkinPicture::AraDown:
        return DrawGreyFace(info, fonts, scale, QStringLiteral("Ara"), QColor(215, 216, 220), true, true);
    case SkinPicture::DictionaryBackground:
        return DrawDictionaryBackground(info, fonts, scale);
    }
    // Reached only by a value that is none of the enumerators; the caller then gets a null image.
    return {};
}

// Works in the painter's current coordinates, so callers scale the painter for other sizes. Pen,
// brush, font and smoothing are left changed on return; a caller that draws more afterwards must
// set its own.
void PaintIcon(QPainter& painter, const SkinFonts& fonts, IconTarget target)
{
    // The main window in miniature: frame, navy strip, gradient body, a white
    // pane with black verse lines and blue reference lines. Drawn in 128 units;
    // a vector target gets the strip as a shape and the letter as an outline,
    // since it keeps no clipping and no fonts.
    const bool vector = target == IconTarget::Vector;
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of 2 leaves room for the final outline: its pen is 2 wide and centred on the edge,
    // so it reaches from 1 to 127 within the 128 units.
    const QRectF outer(2, 2, kIconSize - 4, kIconSize - 4);
    QPainterPath shape;
    shape.addRoundedRect(outer, 14, 14);
    QLinearGradient body(outer.topLeft(), outer.topRight());
    body.setColorAt(0, kBodyLeft);
    body.setColorAt(0.5, kBodyMiddle);
    body.setColorAt(1, kBodyRight);
    painter.fillPath(shape, body);
    if (vector) {
        QPainterPath strip;
        strip.addRect(QRectF(0, 0, kIconSize, 30));
        QPainterPath rule;
        rule.addRect(QRectF(0, 30, kIconSize, 2));
        // Intersecting with the rounded shape trims the strip's upper corners, giving the same
        // result as the clip in the other branch.
        painter.fillPath(shape.intersected(strip), kNavy);
        painter.fillPath(shape.intersected(rule), kFrameLight);
    } else {
        painter.setClipPath(shape);
        painter.fillRect(QRectF(0, 0, kIconSize, 30), kNavy);
        painter.fillRect(QRectF(0, 30, kIconSize, 2), kFrameLight);
        // Clipping must end before the outline is drawn, or the outer half of its stroke would be
        // cut off.
        painter.setClipping(false);
    }
    const QFont letter = SkinFont(fonts, 24, true);
    painter.setFont(letter);
    painter.setPen(kTitleCyan);
    if (vector) {
        QPainterPath outline;
        outline.addText(QPointF(14, 25), letter, QStringLiteral("V"));
        // The second letter, one unit to the right, matches the double strike of DrawHeavyText.
        outline.addText(QPointF(15, 25), letter, QStringLiteral("V"));
        // Under the default odd-even rule the area where the two letters overlap would be left
        // empty; winding fill counts it as inside, and simplified then merges both into one
        // outline.
        outline.setFillRule(Qt::WindingFill);
        painter.fillPath(outline.simplified(), kTitleCyan);
    } else {
        DrawHeavyText(painter, QPoint(14, 25), QStringLiteral("V"));
    }
    // Smoothing is off for the pane and its lines, so thin rectangles get hard edges instead of
    // blended ones.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The pane spans x 22 to 106, leaving 22 units on either side of the 128.
    const QRect pane(22, 44, 84, 70);
    painter.fillRect(pane.adjusted(1, 1, 1, 1), kPaneShadow);
    painter.fillRect(pane, kPaneBorder);
    painter.fillRect(pane.adjusted(1, 1, -1, -1), Qt::white);
    // Six bars, 4 high and 10 apart, start at y 52 and end at 106, above the pane's lower edge at
    // 114. Indexes 2 and 5 are the blue ones, so the short widths 30 and 26 belong to reference
    // lines.
    const int widths[] = {68, 56, 30, 64, 48, 26};
    for (int i = 0; i < 6; ++i)
        painter.fillRect(QRect(30, 52 + i * 10, widths[i], 4), (i % 3 == 2) ? QColor(0, 0, 255) : QColor(0, 0, 0));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFrameDark, 2));
    painter.setBrush(Qt::NoBrush);
    // Drawn last so that the stroke covers the edges of the body and strip.
    painter.drawPath(shape);
}

QImage DrawIcon(const SkinFonts& fonts)
{
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing it also leaves the area outside the rounded
    // corners transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintIcon(painter, fonts, IconTarget::Pixels);
    return image;
}

} // namespace velmira
