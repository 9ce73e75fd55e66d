// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chartview.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "app/chart/chartaccessible.h"
#include "core/language.h"

namespace velmira {

// Shows the bars and lets keys, mouse and screen reader move one current bar, held in current_.
// Every move after construction goes through SetCurrent, which repaints, signals and tells the
// reader. Painting, tooltips and clicks each build a fresh ChartPicture from the same counts and
// size, so what is hit matches what is drawn. If no sura lists anything, current_ stays at 1.
ChartView::ChartView(const SuraCounts& counts, const QStringList& names, QWidget* parent)
    : QWidget(parent), counts_(counts), names_(names)
{
    InstallChartAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The first sura that lists anything is where the keys start.
    for (int sura = 1; sura <= kSuraCount; ++sura) {
        if (counts_.Count(sura) > 0) {
            current_ = sura;
            break;
        }
    }
}

QString ChartView::Name(int sura) const
{
    const qsizetype at = sura - 1;
    // Sura numbers outside the list and empty names both fall back to the number.
    if (at >= 0 && at < names_.size() && !names_.at(at).isEmpty())
        return names_.at(at);
    return QString::number(sura);
}

QString ChartView::BarText(int sura) const
{
    return QString::fromStdString(WindowText(
        "%1. %2: %3 verses", {std::to_string(sura), Name(sura).toStdString(), std::to_string(counts_.Count(sura))}));
}

void ChartView::SetCurrent(int sura)
{
    // The keys pass current_ - 1 or + 1 unchecked: Left on sura 1 asks for 0, is clamped back to 1
    // and ends at the next test without a repaint or signal.
    sura = std::clamp(sura, 1, kSuraCount);
    if (sura == current_)
        return;
    // Must come before the repaint, since the picture takes its current bar from here.
    current_ = sura;
    // Synchronous, as the keys move faster than a queued paint would show.
    repaint();
    emit CurrentChanged(current_);
    NotifyCurrent();
}

ChartPicture ChartView::PictureAt(QSize size) const
{
    return ChartPicture(counts_, size, ChartColours::FromPalette(palette()), current_);
}

QSize ChartView::sizeHint() const
{
    // Six pixels a bar plus the picture's side margins of 40 and 10: 114 * 6 + 50 = 734.
    return {kSuraCount * 6 + 50, 260};
}

QSize ChartView::minimumSizeHint() const
{
    return {ChartPicture::kMinWidth + 50, 120};
}

bool ChartView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int sura = Picture().SuraAt(help->pos());
        // Given the column as its area, Qt hides the tip once the pointer leaves it, so the next
        // bar can show its own.
        if (sura > 0)
            QToolTip::showText(help->globalPos(), BarText(sura), this, Picture().Column(sura).toAlignedRect());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Picture().Paint(painter);
}

void ChartView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        SetCurrent(current_ - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        SetCurrent(current_ + 1);
        break;
    case Qt::Key_Home:
        SetCurrent(1);
        break;
    case Qt::Key_End:
        SetCurrent(kSuraCount);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Opened(current_);
        break;
    default:
        // Returns before accept() below, so that keys the chart does not use can go on to the
        // parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ChartView::mousePressEvent(QMouseEvent* event)
{
    if (const int sura = Picture().SuraAt(event->position()); sura > 0 && event->button() == Qt::LeftButton)
        SetCurrent(sura);
    QWidget::mousePressEvent(event);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int sura = Picture().SuraAt(event->position());
    if (sura > 0 && event->button() == Qt::LeftButton) {
        // Usually the first press has already made this bar current, and the call then does
        // nothing.
        SetCurrent(sura);
        emit Opened(sura);
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void ChartView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    NotifyCurrent();
}

void ChartView::NotifyCurrent()
{
    // The current bar can change while the focus is elsewhere, as through selectRow; the reader
    // must not be told then that the focus moved here. focusInEvent reports the row when the focus
    // does arrive.
    if (hasFocus())
        NotifyChartRow(this, current_);
}

} // namespace velmira
