// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The artwork of both windows: the two backgrounds and the button faces, each
// at the exact size of the control that shows it (and drawn again at twice that
// size for screens that scale), and the desktop icon.

#include <QImage>
#include <QString>
#include <array>

class QPainter;

namespace velmira {

enum class SkinPicture {
    MainBackground,
    SurelerUp,
    SurelerDown,
    KelimelerUp,
    KelimelerDown,
    KonularUp,
    KonularDown,
    CloseUp,
    CloseDown,
    Plate,
    SozlukUp,
    SozlukDown,
    AraUp,
    AraDown,
    DictionaryBackground,
};

struct SkinPictureInfo {
    SkinPicture picture;
    const char* fileName;
    int width;
    int height;
};

inline constexpr auto kSkinPictures = std::to_array<SkinPictureInfo>({
    {SkinPicture::MainBackground, "main-background.jpg", 650, 550},
    {SkinPicture::SurelerUp, "sureler-up.jpg", 75, 25},
    {SkinPicture::SurelerDown, "sureler-down.jpg", 75, 25},
    {SkinPicture::KelimelerUp, "kelimeler-up.jpg", 75, 25},
    {SkinPicture::KelimelerDown, "kelimeler-down.jpg", 75, 25},
    {SkinPicture::KonularUp, "konular-up.jpg", 75, 25},
    {SkinPicture::KonularDown, "konular-down.jpg", 75, 25},
    {SkinPicture::CloseUp, "close-up.jpg", 14, 14},
    {SkinPicture::CloseDown, "close-down.jpg", 14, 14},
    {SkinPicture::Plate, "plate.jpg", 215, 20},
    {SkinPicture::SozlukUp, "sozluk-up.jpg", 75, 25},
    {SkinPicture::SozlukDown, "sozluk-down.jpg", 75, 25},
    {SkinPicture::AraUp, "ara-up.jpg", 35, 25},
    {SkinPicture::AraDown, "ara-down.jpg", 35, 25},
    {SkinPicture::DictionaryBackground, "dictionary-background.jpg", 400, 490},
});
static_assert(kSkinPictures.size() == VELMIRA_SKIN_PICTURE_COUNT,
              "draw every skin picture that skin/CMakeLists.txt packages, and no other");

inline constexpr int kIconSize = 128;

// The font families the pictures are lettered in: the Tahoma clone when its
// files are present, else DejaVu Sans.
struct SkinFonts {
    QString family;
    bool tahoma = false;
};

// Registers the Tahoma clone from its files (fontconfig does not list them).
SkinFonts LoadSkinFonts();

// The picture at scale times its size: the same design in scale times the pixels.
QImage DrawSkinPicture(const SkinPictureInfo& info, const SkinFonts& fonts, int scale = 1);
// The desktop icon at kIconSize pixels.
QImage DrawIcon(const SkinFonts& fonts);

// The icon's drawing in kIconSize units on any painter; Vector avoids what a
// vector file cannot keep (clipping, font references).
enum class IconTarget { Pixels, Vector };
void PaintIcon(QPainter& painter, const SkinFonts& fonts, IconTarget target);

} // namespace velmira
