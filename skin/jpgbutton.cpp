// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/jpgbutton.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "skin/focusmark.h"

namespace velmira {

ButtonLook LookOf(bool enabled, bool down, bool mouseInside, bool mouseHeld)
{
    if (!enabled)
        return down ? ButtonLook::DisabledDown : ButtonLook::DisabledUp;
    if (down)
        return ButtonLook::Down;
    if (!mouseInside)
        return ButtonLook::Normal;
    return mouseHeld ? ButtonLook::Pressed : ButtonLook::Hover;
}

FaceImage FaceFor(ButtonLook look, bool gorunumEmpty, bool donusumEmpty, bool klikEmpty)
{
    switch (look) {
    case ButtonLook::Pressed:
    case ButtonLook::Down:
        if (!klikEmpty)
            return FaceImage::Klik;
        [[fallthrough]];
    case ButtonLook::Hover:
        if (!donusumEmpty)
            return FaceImage::Donusum;
        return gorunumEmpty ? FaceImage::None : FaceImage::Gorunum;
    case ButtonLook::Normal:
    case ButtonLook::DisabledUp:
    case ButtonLook::DisabledDown:
        break;
    }
    return gorunumEmpty ? FaceImage::HideAndShow : FaceImage::Gorunum;
}

FontSlot FontFor(ButtonLook look)
{
    switch (look) {
    case ButtonLook::Hover:
        return FontSlot::Hover;
    case ButtonLook::Pressed:
    case ButtonLook::Down:
    case ButtonLook::DisabledDown:
        return FontSlot::Pressed;
    case ButtonLook::Normal:
    case ButtonLook::DisabledUp:
        break;
    }
    return FontSlot::Normal;
}

int ButtonCaptionLine(int captionLine, int initialHeight, int newHeight)
{
    return captionLine == initialHeight / 2 ? newHeight / 2 : captionLine;
}

namespace {

// The property that holds a kind set by SetKind.
constexpr char kKindProperty[] = "velmiraButtonKind";

} // namespace

ButtonKind KindOf(const TJpgButton& button)
{
    const QVariant set = button.property(kKindProperty);
    if (set.isValid())
        return static_cast<ButtonKind>(set.toInt());
    switch (button.ButonTarzi()) {
    case btEtkilesimli:
        return ButtonKind::Radio;
    case btCiftDurumlu:
        return ButtonKind::Toggle;
    case btButon:
        break;
    }
    return ButtonKind::Push;
}

void SetKind(TJpgButton& button, ButtonKind kind)
{
    button.setProperty(kKindProperty, static_cast<int>(kind));
}

TJpgButton::TJpgButton(QWidget* parent) : QWidget(parent), goruntuKaynagi_(this)
{
    const SkinFont standard{QFont(), palette().color(QPalette::WindowText)};
    caption_.fonts.fill(standard);
    keyCaption_.fonts.fill(standard);
    // Every paint starts from the background colour, which the palette takes
    // from the parent; a skipped paint leaves just that.
    setAutoFillBackground(true);
    // Reached by Tab, never by a click: a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    resize(50, 50);
}

TJpgButton::~TJpgButton()
{
    emit Removing(this);
}

TJpgButton* TJpgButton::GoruntuKaynagi() const
{
    return goruntuKaynagi_ ? goruntuKaynagi_.data() : const_cast<TJpgButton*>(this);
}

const TJpgButton& TJpgButton::Source() const
{
    return *GoruntuKaynagi();
}

void TJpgButton::SetButonTarzi(TButonTarzi value)
{
    butonTarzi_ = value;
    if (value == btButon)
        durum_ = drYukarida;
    repaint();
}

void TJpgButton::SetDurum(TDurum value)
{
    if (value == durum_)
        return;
    switch (butonTarzi_) {
    case btCiftDurumlu:
        durum_ = value;
        break;
    case btEtkilesimli:
        if (durum_ == drYukarida) {
            // The radio group: every down sibling of this style goes up first,
            // in child order, each with its own repaint and event.
            QList<QPointer<TJpgButton>> siblings;
            if (QWidget* parent = parentWidget()) {
                const QObjectList children = parent->children();
                for (QObject* child : children)
                    if (auto* button = qobject_cast<TJpgButton*>(child))
                        siblings.append(button);
            }
            for (const QPointer<TJpgButton>& sibling : siblings)
                if (sibling && sibling->butonTarzi_ == btEtkilesimli && sibling->durum_ == drAsagida)
                    sibling->SetDurum(drYukarida);
        }
        durum_ = value;
        break;
    case btButon:
        break;
    }
    repaint();
    NotifyCheckedChanged();
    RaiseEvent(durum_ == drAsagida ? OnAsagida : OnYukarida);
}

void TJpgButton::SetGoruntuKaynagi(TJpgButton* source)
{
    TJpgButton* current = GoruntuKaynagi();
    if (source) {
        if (source != current) {
            disconnect(sourceConnection_);
            goruntuKaynagi_ = source;
            if (source != this)
                sourceConnection_ = connect(source, &TJpgButton::Removing, this, &TJpgButton::SourceRemoving);
            SetAlignment(source->Alignment());
            resize(source->width(), height());
            resize(width(), source->height());
            SetButonSekli(source->ButonSekli());
            SetKoseYuvarlama(source->KoseYuvarlama());
            SetCaptionCizgisi(source->CaptionCizgisi());
            SetFont1(&source->Font1());
            SetFont2(&source->Font2());
            SetFont3(&source->Font3());
            SetKeyCaptionCizgisi(source->KeyCaptionCizgisi());
            SetKeyWidth(source->KeyWidth());
            SetKeyFont1(&source->KeyFont1());
            SetKeyFont2(&source->KeyFont2());
            SetKeyFont3(&source->KeyFont3());
            SetSctrecth(source->Sctrecth());
            SetButonTarzi(source->ButonTarzi());
        }
    } else if (current != this) {
        disconnect(sourceConnection_);
        goruntuKaynagi_ = this;
        for (const TJPEGImage* image : {&Gorunum(), &Donusum(), &Klik()}) {
            if (!image->Empty()) {
                resize(image->Width(), image->Height());
                break;
            }
        }
        CaptionLineRule();
    }
    repaint();
}

void TJpgButton::SourceRemoving(TJpgButton* button)
{
    if (goruntuKaynagi_ == button) {
        disconnect(sourceConnection_);
        goruntuKaynagi_ = this;
    }
}

void TJpgButton::SetKeyWidth(int value)
{
    keyWidth_ = value;
    repaint();
}

void TJpgButton::SetCaption(const std::string& value)
{
    caption_.text = value;
    repaint();
}

void TJpgButton::SetCaptionCizgisi(int value)
{
    caption_.line = value;
    repaint();
}

void TJpgButton::SetAlignment(TAlignment value)
{
    caption_.alignment = value;
    repaint();
}

void TJpgButton::SetKeyCaption(const std::string& value)
{
    keyCaption_.text = value;
    repaint();
}

void TJpgButton::SetKeyCaptionCizgisi(int value)
{
    keyCaption_.line = value;
    repaint();
}

void TJpgButton::SetKeyAlignment(TAlignment value)
{
    keyCaption_.alignment = value;
    repaint();
}

void TJpgButton::SetFont(CaptionStyle& caption, FontSlot slot, const SkinFont* font)
{
    if (font)
        caption.Font(slot) = *font;
    // The hover and pressed fonts show at the next change of look anyway.
    if (slot == FontSlot::Normal)
        repaint();
}

void TJpgButton::SetKoseYuvarlama(std::uint16_t value)
{
    face_.corner = value;
    UpdateShape();
}

void TJpgButton::SetButonSekli(TSekiller value)
{
    face_.shape = value;
    UpdateShape();
}

void TJpgButton::SetSctrecth(bool value)
{
    face_.stretch = value;
    repaint();
}

void TJpgButton::SetGorunum(const TJPEGImage* image)
{
    face_.gorunum.Set(image);
    TakeImageSize(*face_.gorunum.picture, true);
    // A parentless button has no window of its own to show.
    if (visible_ && parentWidget())
        show();
    repaint();
}

void TJpgButton::SetDonusum(const TJPEGImage* image)
{
    face_.donusum.Set(image);
    if (image && Gorunum().Empty())
        TakeImageSize(Donusum(), false);
}

void TJpgButton::SetKlik(const TJPEGImage* image)
{
    face_.klik.Set(image);
    if (image && Gorunum().Empty() && Donusum().Empty())
        TakeImageSize(Klik(), false);
}

void TJpgButton::TakeImageSize(const TJPEGImage& image, bool fiftyForZero)
{
    int w = image.Width();
    int h = image.Height();
    if (fiftyForZero) {
        w = w != 0 ? w : 50;
        h = h != 0 ? h : 50;
    }
    resize(w, h);
    CaptionLineRule();
}

void TJpgButton::SetEnabled(bool value)
{
    enabled_ = value;
    face_.SetGray(!value);
    repaint();
}

void TJpgButton::SetVisible(bool value)
{
    visible_ = value;
    setVisible(value);
    repaint();
}

void TJpgButton::CaptionLineRule()
{
    for (CaptionStyle* caption : {&caption_, &keyCaption_})
        caption->line = ButtonCaptionLine(caption->line, initialHeight_, height());
}

void TJpgButton::UpdateShape()
{
    face_.ApplyShape(*this);
}

void TJpgButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CaptionLineRule();
    UpdateShape();
}

bool TJpgButton::InsideShape(const QPoint& pos) const
{
    return rect().contains(pos) && (mask().isEmpty() || mask().contains(pos));
}

void TJpgButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of a double click is not a press.
    if (event->flags() & Qt::MouseEventCreatedDoubleClick)
        return;
    // The mouse takes over a press begun by a key, and the mark goes: the
    // person is using the mouse now.
    heldKey_ = 0;
    focusMark_ = false;
    Press();
}

void TJpgButton::Press()
{
    QPointer<TJpgButton> guard(this);
    if (enabled_) {
        mouseHeld_ = true;
        switch (butonTarzi_) {
        case btButon:
            break;
        case btCiftDurumlu:
            SetDurum(durum_ == drYukarida ? drAsagida : drYukarida);
            break;
        case btEtkilesimli:
            if (durum_ == drYukarida)
                SetDurum(drAsagida);
            break;
        }
    }
    if (guard)
        repaint();
}

void TJpgButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void TJpgButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    Release(mouseInside_);
}

void TJpgButton::Release(bool over)
{
    mouseHeld_ = false;
    QPointer<TJpgButton> guard(this);
    if (over && enabled_ && OnClick)
        RaiseEvent(OnClick);
    if (guard)
        repaint();
}

void TJpgButton::Click()
{
    QPointer<TJpgButton> guard(this);
    heldByAction_ = true;
    Press();
    if (!guard)
        return;
    heldByAction_ = false;
    // A box the press opened took the release, as it takes the mouse's.
    if (enabled_ && !mouseHeld_)
        return;
    Release(true);
}

namespace {

bool IsClickKey(const QKeyEvent& event)
{
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

void TJpgButton::keyPressEvent(QKeyEvent* event)
{
    if (!IsClickKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Held down, the key repeats; the button stays pressed once.
    if (event->isAutoRepeat() || heldKey_ != 0 || mouseHeld_)
        return;
    heldKey_ = event->key();
    Press();
}

void TJpgButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!IsClickKey(*event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || event->key() != heldKey_)
        return;
    heldKey_ = 0;
    Release(true);
}

void TJpgButton::focusInEvent(QFocusEvent* event)
{
    // No QWidget::focusInEvent: its deferred repaint would add a paint that
    // nothing asked for. The mark shows for focus that came by Tab; the
    // window's own return keeps the mark it had.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        focusMark_ = true;
    else if (event->reason() != Qt::ActiveWindowFocusReason)
        focusMark_ = false;
    if (focusMark_)
        repaint();
}

void TJpgButton::focusOutEvent(QFocusEvent* event)
{
    const bool markShown = focusMark_;
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        focusMark_ = false;
    // A key that held the button lets go without a click once the focus is gone.
    if (heldKey_ != 0) {
        heldKey_ = 0;
        Release(false);
    } else if (markShown) {
        repaint();
    }
}

void TJpgButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton)) {
        EndLostPress();
        return;
    }
    // While a button is held Qt sends no enter or leave; the pointer's place
    // decides whether it is over the button.
    const bool inside = InsideShape(event->position().toPoint());
    if (inside != mouseInside_) {
        mouseInside_ = inside;
        repaint();
    }
}

void TJpgButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
        EndLostPress();
    mouseInside_ = true;
    repaint();
}

void TJpgButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    mouseInside_ = false;
    repaint();
}

bool TJpgButton::event(QEvent* event)
{
    // A modal box that opens while the button is held (a command run from the
    // press may open one) takes the release; so does a grab taken elsewhere.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::UngrabMouse)
        EndLostPress();
    return QWidget::event(event);
}

void TJpgButton::EndLostPress()
{
    // A key's press ends with the key or with the focus, not with the mouse.
    if (!mouseHeld_ || heldKey_ != 0)
        return;
    mouseHeld_ = false;
    repaint();
}

void TJpgButton::RaiseEvent(const NotifyEvent& event)
{
    if (event)
        Raise(this, [&] { event(this); });
}

void TJpgButton::paintEvent(QPaintEvent*)
{
    if (skipNextPaint_) {
        skipNextPaint_ = false;
        return;
    }
    const TJpgButton& source = Source();
    if (!madeTransparent_ && source.Gorunum().Empty() && !loading_) {
        // A button without a picture lets the mouse through to whatever lies
        // under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        madeTransparent_ = true;
    }
    const ButtonLook look = Look();
    const FaceImage face = FaceFor(look, source.Gorunum().Empty(), source.Donusum().Empty(), source.Klik().Empty());
    if (face == FaceImage::HideAndShow)
        HideAndShow();
    QPainter painter(this);
    PaintReportingFailures(*this, [&] {
        DrawFace(painter, look, face);
        if (FocusMarkShown())
            FocusMark{rect()}.Paint(painter);
    });
}

void TJpgButton::HideAndShow()
{
    // Hiding uncovers the parent's area, showing again brings a new paint
    // request, and that one is skipped. The widget is not really hidden: that
    // would drop a mouse grab the button may hold.
    skipNextPaint_ = true;
    if (QWidget* parent = parentWidget())
        parent->update(geometry());
    if (visible_)
        update();
    else if (isVisible())
        QTimer::singleShot(0, this, [this] {
            if (!visible_)
                hide();
        });
}

void TJpgButton::DrawFace(QPainter& painter, ButtonLook look, FaceImage face) const
{
    const int w = width();
    const int h = height();
    face_.Paint(painter, face, Source().face_, w, h);
    const FontSlot slot = FontFor(look);
    caption_.Paint(painter, keyWidth_, w, h, slot);
    keyCaption_.Paint(painter, 0, keyWidth_, h, slot);
}

void TJpgButton::NotifyCheckedChanged()
{
    if (!QAccessible::isActive() || !Checkable(KindOf(*this)))
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace velmira
