// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/skinsetup.h"

#include "platform/programfonts.h"
#include "skin/jpgbuttonaccessible.h"
#include "skin/picturenames.h"
#include "skin/skinpictures.h"

namespace velmira {
namespace {

// Builds the container and the buttons of a skinned window. Both makers set the geometry first and
// the properties after it, and fill the control's own image objects through LoadPictures, which
// looks a picture up by name at normal and at double size. A name without picture data leaves its
// image untouched. ResolveImageSource is a separate step for each button, run after the makers.
void LoadPicture(TJPEGImage& image, std::string_view name)
{
    const std::string_view blob = SkinPictureBlob(name);
    if (!blob.empty())
        image.LoadFromBlob(blob);
}

// The picture and its twin at twice the size, drawn on screens that scale.
void LoadPictures(TJPEGImage& image, TJPEGImage& twin, std::string_view name)
{
    LoadPicture(image, name);
    LoadPicture(twin, DoubleSizeName(name));
}

SkinFont ButtonFont()
{
    return SkinFont{SansSerifFont(8), QColor(Qt::black)};
}

} // namespace

TKontrolTasiyici* MakeSkinContainer(QWidget* window, const QSize& size, int captionLine, std::string_view picture)
{
    auto* container = new TKontrolTasiyici(window);
    container->setGeometry(QRect(QPoint(0, 0), size));
    container->SetAlignment(taLeftJustify);
    container->SetKoseYuvarlama(0);
    LoadPictures(container->GorunumImage(), container->GorunumImage2x(), picture);
    container->SetSctrecth(false);
    container->SetCaptionCizgisi(captionLine);
    return container;
}

TJpgButton* MakeSkinButton(TKontrolTasiyici* container, const SkinButtonSettings& settings)
{
    auto* button = new TJpgButton(container);
    // Everything up to SetLoading(false) is set while the button counts as loading; a new setting
    // belongs between the two calls.
    button->SetLoading(true);
    button->setGeometry(settings.geometry);
    button->SetButonTarzi(settings.style);
    button->SetDurum(drYukarida);
    button->SetKeyCapYatayKayma(1);
    button->SetKeyCapDikeyKayma(1);
    button->SetCapYatayKayma(0);
    button->SetCapDikeyKayma(0);
    button->SetKeyCaptionCizgisi(settings.captionLine);
    button->SetKeyAlignment(taLeftJustify);
    for (SkinFont* font : {&button->KeyFont1Ref(), &button->KeyFont2Ref(), &button->KeyFont3Ref(), &button->Font1Ref(),
                           &button->Font2Ref(), &button->Font3Ref()})
        *font = ButtonFont();
    button->SetAlignment(taLeftJustify);
    button->SetKoseYuvarlama(10);
    button->SetButonSekli(bsDikdortgen);
    LoadPictures(button->GorunumImage(), button->GorunumImage2x(), settings.gorunum);
    // Without a klik name both KlikImage and its twin stay as the button created them.
    if (!settings.klik.empty())
        LoadPictures(button->KlikImage(), button->KlikImage2x(), settings.klik);
    button->SetSctrecth(false);
    button->SetCaptionCizgisi(settings.captionLine);
    button->SetKeyWidth(0);
    if (settings.name.empty()) {
        button->setFocusPolicy(Qt::NoFocus);
        SetKind(*button, ButtonKind::Picture);
    } else {
        // The name is a string_view and need not end in a null byte, so its length is passed along
        // with the pointer.
        button->setAccessibleName(
            QString::fromUtf8(settings.name.data(), static_cast<qsizetype>(settings.name.size())));
    }
    button->SetLoading(false);
    return button;
}

void ResolveImageSource(TJpgButton* button)
{
    button->SetGoruntuKaynagi(button);
}

} // namespace velmira
