// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The skinned image button: draws one of three JPEG pictures by its state,
// up to two one-line texts over them, shapes its window, and behaves as a push
// button, a two-state toggle or a member of the radio group of its sibling
// buttons. Every setter acts at once (repaint or shape rebuild), without
// comparing with the old value. Space or Return on a button that has the
// keyboard focus, and a screen reader's press action, go through the same press
// and release as the left mouse button.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/tjpegimage.h"
#include "platform/windowshape.h"
#include "skin/captionstyle.h"
#include "skin/skinevents.h"
#include "skin/skinface.h"
#include "skin/skinfont.h"
#include "skin/skintext.h"

namespace velmira {

enum TButonTarzi : std::uint8_t { btButon, btCiftDurumlu, btEtkilesimli };
enum TDurum : std::uint8_t { drYukarida, drAsagida };

// The button's looks: each picks a picture and the captions' fonts (the
// pressed fonts also take the shifts).
enum class ButtonLook { Normal, Hover, Pressed, Down, DisabledUp, DisabledDown };
[[nodiscard]] ButtonLook LookOf(bool enabled, bool down, bool mouseInside, bool mouseHeld);
[[nodiscard]] FaceImage FaceFor(ButtonLook look, bool gorunumEmpty, bool donusumEmpty, bool klikEmpty);
[[nodiscard]] FontSlot FontFor(ButtonLook look);
// A caption line that still holds initialHeight / 2 moves to newHeight / 2.
[[nodiscard]] int ButtonCaptionLine(int captionLine, int initialHeight, int newHeight);

class TJpgButton;

// What a screen reader sees a button as: a push button, a toggle, a radio button
// (checked while down) or a picture without actions.
enum class ButtonKind : std::uint8_t { Push, Toggle, Radio, Picture };

// The kind set for the button, else the one its style gives: members of a radio
// group are radio buttons, two-state buttons toggles, the rest push buttons.
[[nodiscard]] ButtonKind KindOf(const TJpgButton& button);
void SetKind(TJpgButton& button, ButtonKind kind);
// Toggles and radio buttons are checked while down.
[[nodiscard]] inline bool Checkable(ButtonKind kind)
{
    return kind == ButtonKind::Toggle || kind == ButtonKind::Radio;
}

class TJpgButton : public QWidget {
    Q_OBJECT

public:
    explicit TJpgButton(QWidget* parent = nullptr);
    ~TJpgButton() override;

    TButonTarzi ButonTarzi() const { return butonTarzi_; }
    void SetButonTarzi(TButonTarzi value);

    TDurum Durum() const { return durum_; }
    // The state change: radio siblings go up first, then repaint and the event.
    void SetDurum(TDurum value);

    int KeyCapYatayKayma() const { return keyCaption_.shiftX; }
    void SetKeyCapYatayKayma(int value) { keyCaption_.shiftX = value; }
    int KeyCapDikeyKayma() const { return keyCaption_.shiftY; }
    void SetKeyCapDikeyKayma(int value) { keyCaption_.shiftY = value; }
    int CapYatayKayma() const { return caption_.shiftX; }
    void SetCapYatayKayma(int value) { caption_.shiftX = value; }
    int CapDikeyKayma() const { return caption_.shiftY; }
    void SetCapDikeyKayma(int value) { caption_.shiftY = value; }

    // The button whose three pictures this one draws; never owned. None falls
    // back to the button itself. A source that is destroyed is let go the same
    // way, without a size change or repaint.
    TJpgButton* GoruntuKaynagi() const;
    void SetGoruntuKaynagi(TJpgButton* source);

    int KeyWidth() const { return keyWidth_; }
    void SetKeyWidth(int value);

    const std::string& Caption() const { return caption_.text; }
    void SetCaption(const std::string& value);
    int CaptionCizgisi() const { return caption_.line; }
    void SetCaptionCizgisi(int value);
    TAlignment Alignment() const { return caption_.alignment; }
    void SetAlignment(TAlignment value);

    const std::string& KeyCaption() const { return keyCaption_.text; }
    void SetKeyCaption(const std::string& value);
    int KeyCaptionCizgisi() const { return keyCaption_.line; }
    void SetKeyCaptionCizgisi(int value);
    TAlignment KeyAlignment() const { return keyCaption_.alignment; }
    void SetKeyAlignment(TAlignment value);

    // Font1 and KeyFont1 repaint; the others only copy. None leaves the font as is.
    const SkinFont& Font1() const { return caption_.Font(FontSlot::Normal); }
    void SetFont1(const SkinFont* font) { SetFont(caption_, FontSlot::Normal, font); }
    const SkinFont& Font2() const { return caption_.Font(FontSlot::Hover); }
    void SetFont2(const SkinFont* font) { SetFont(caption_, FontSlot::Hover, font); }
    const SkinFont& Font3() const { return caption_.Font(FontSlot::Pressed); }
    void SetFont3(const SkinFont* font) { SetFont(caption_, FontSlot::Pressed, font); }
    const SkinFont& KeyFont1() const { return keyCaption_.Font(FontSlot::Normal); }
    void SetKeyFont1(const SkinFont* font) { SetFont(keyCaption_, FontSlot::Normal, font); }
    const SkinFont& KeyFont2() const { return keyCaption_.Font(FontSlot::Hover); }
    void SetKeyFont2(const SkinFont* font) { SetFont(keyCaption_, FontSlot::Hover, font); }
    const SkinFont& KeyFont3() const { return keyCaption_.Font(FontSlot::Pressed); }
    void SetKeyFont3(const SkinFont* font) { SetFont(keyCaption_, FontSlot::Pressed, font); }
    // The fonts themselves, for filling them in while a window is built: no
    // repaint.
    SkinFont& Font1Ref() { return caption_.Font(FontSlot::Normal); }
    SkinFont& Font2Ref() { return caption_.Font(FontSlot::Hover); }
    SkinFont& Font3Ref() { return caption_.Font(FontSlot::Pressed); }
    SkinFont& KeyFont1Ref() { return keyCaption_.Font(FontSlot::Normal); }
    SkinFont& KeyFont2Ref() { return keyCaption_.Font(FontSlot::Hover); }
    SkinFont& KeyFont3Ref() { return keyCaption_.Font(FontSlot::Pressed); }

    std::uint16_t KoseYuvarlama() const { return face_.corner; }
    void SetKoseYuvarlama(std::uint16_t value);
    TSekiller ButonSekli() const { return face_.shape; }
    void SetButonSekli(TSekiller value);

    bool Sctrecth() const { return face_.stretch; }
    void SetSctrecth(bool value);

    const TJPEGImage& Gorunum() const { return *face_.gorunum.picture; }
    const TJPEGImage& Donusum() const { return *face_.donusum.picture; }
    const TJPEGImage& Klik() const { return *face_.klik.picture; }
    // Copy the given image, or start a new empty one for none, with the size
    // effects of each; Gorunum repaints, the other two do not.
    void SetGorunum(const TJPEGImage* image);
    void SetDonusum(const TJPEGImage* image);
    void SetKlik(const TJPEGImage* image);
    // The owned images themselves, for loading a window's stored pictures
    // straight into them: no size change, no repaint.
    TJPEGImage& GorunumImage() { return *face_.gorunum.picture; }
    TJPEGImage& DonusumImage() { return *face_.donusum.picture; }
    TJPEGImage& KlikImage() { return *face_.klik.picture; }
    // The same three pictures drawn at twice the size, for screens that scale;
    // empty until loaded, and emptied when the picture they belong to is set.
    TJPEGImage& GorunumImage2x() { return *face_.gorunum.twin; }
    TJPEGImage& DonusumImage2x() { return *face_.donusum.twin; }
    TJPEGImage& KlikImage2x() { return *face_.klik.twin; }

    // The button's own flag: false ignores presses and clicks and draws the normal
    // picture in gray; the widget itself stays enabled and sees the mouse.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);

    // While set, the first paint does not turn the window transparent for an
    // empty normal picture: the window's settings are still being read.
    void SetLoading(bool loading) { loading_ = loading; }

    int InitialHeight() const { return initialHeight_; }
    bool SkipNextPaint() const { return skipNextPaint_; }
    bool MadeTransparent() const { return madeTransparent_; }
    bool MouseInside() const { return mouseInside_; }
    bool MouseHeld() const { return mouseHeld_; }

    // The look the button is in now. A press by key or by the press action
    // acts as a press with the pointer over the button.
    ButtonLook Look() const
    {
        return LookOf(enabled_, durum_ == drAsagida, mouseInside_ || heldKey_ != 0 || heldByAction_, mouseHeld_);
    }

    // A whole left click, press then release over the button, as a screen
    // reader's press action asks for it.
    void Click();
    // Whether the dotted focus mark is drawn: keyboard focus that came by Tab.
    bool FocusMarkShown() const { return focusMark_ && hasFocus(); }

    // Sets the shape for the current size as the widget's mask, then repaints.
    void UpdateShape();

    NotifyEvent OnClick;
    NotifyEvent OnAsagida;
    NotifyEvent OnYukarida;

signals:
    // Sent first thing in the destructor: buttons that draw this one's pictures
    // fall back to their own.
    void Removing(velmira::TJpgButton* button);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The left button's press and release, for the mouse, the keys and the
    // press action alike; over: whether the release happens over the button.
    void Press();
    void Release(bool over);
    const TJpgButton& Source() const;
    void DrawFace(QPainter& painter, ButtonLook look, FaceImage face) const;
    void SetFont(CaptionStyle& caption, FontSlot slot, const SkinFont* font);
    void HideAndShow();
    void CaptionLineRule();
    void TakeImageSize(const TJPEGImage& image, bool fiftyForZero);
    void SourceRemoving(TJpgButton* button);
    void RaiseEvent(const NotifyEvent& event);
    // The release never comes: the press ends as one released outside.
    void EndLostPress();
    // Tells a listening screen reader that the button went down or up.
    void NotifyCheckedChanged();
    bool InsideShape(const QPoint& pos) const;

    TButonTarzi butonTarzi_ = btButon;
    TDurum durum_ = drYukarida;
    QPointer<TJpgButton> goruntuKaynagi_;
    QMetaObject::Connection sourceConnection_;
    int keyWidth_ = 0;
    int initialHeight_ = 50;
    bool skipNextPaint_ = false;
    bool madeTransparent_ = false;
    bool mouseInside_ = false;
    bool mouseHeld_ = false;
    int heldKey_ = 0;           // the key that holds the button pressed, 0 for none
    bool heldByAction_ = false; // within the press action's press
    bool focusMark_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    SkinFace face_{.corner = 10};
    CaptionStyle caption_;
    // The key caption in the strip of KeyWidth at the left edge.
    CaptionStyle keyCaption_{.shiftX = 1, .shiftY = 1};
    bool loading_ = false;
};

} // namespace velmira
