// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/readerwindow.h"

#include "app/accessibility/announcer.h"
#include "app/controls/skinpalette.h"
#include "app/resultpane/resultview.h"
#include "app/skinsetup.h"
#include "platform/programfonts.h"
#include "skin/kontroltasiyici.h"

namespace velmira {

ReaderWindow::ReaderWindow(QWidget* parent, const QString& title, const QColor& colour, QSize size,
                           QAccessible::Role role)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), drag_(*this), role_(role)
{
    setWindowTitle(title);
    setFont(SansSerifFont(8));
    setPalette(SkinWindowPalette(colour));
    setFixedSize(size);
}

TKontrolTasiyici* ReaderWindow::MakeBackground(int captionLine, std::string_view picture)
{
    TKontrolTasiyici* container = MakeSkinContainer(this, size(), captionLine, picture);
    container->setObjectName(QStringLiteral("background"));
    drag_.AddBackground(*container);
    return container;
}

Announcer* ReaderWindow::AddAnnouncerAndZoomKeys(TKontrolTasiyici& container, ResultView& pane)
{
    auto* announcer = new Announcer(&container);
    AddZoomKeys(*this, pane);
    // The text's new size is heard, not only the keys.
    connect(&pane, &ResultView::ZoomChanged, announcer,
            [announcer](int percent) { announcer->Announce(QString::fromUtf8("Yazı boyutu yüzde %1").arg(percent)); });
    return announcer;
}

void ReaderWindow::PlaceOnFirstShow()
{
    if (!placed_) {
        placed_ = true;
        CentreOnDesktop(*this);
    }
}

} // namespace velmira
