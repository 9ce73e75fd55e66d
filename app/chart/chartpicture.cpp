// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chartpicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace velmira {
namespace {

// Room for the scale's numbers on the left and the sura numbers below.
constexpr qreal kLeftMargin = 40;
constexpr qreal kRightMargin = 10;
constexpr qreal kTopMargin = 12;
constexpr qreal kBottomMargin = 26;

// The suras numbered under the axis: the first, every tenth and the last, but
// 110, which would run into 114.
bool NumberedUnderAxis(int sura)
{
    return sura == 1 || (sura % 10 == 0 && sura + 5 < kSuraCount) || sura == kSuraCount;
}

} // namespace

ChartColours ChartColours::FromPalette(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    // The program's blue, lightened on a dark desktop's base so that the bars
    // stand out from it.
    const QColor bar = base.lightness() < 128 ? QColor(120, 150, 255) : QColor(0, 0, 255);
    const QColor current = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::Text);
    // The scale's lines a third of the way from the base to the text: a dark
    // desktop's Mid can be as dark as its base, which hides them.
    const auto toward = [](int from, int to) { return from + (to - from) * 35 / 100; };
    const QColor grid(toward(base.red(), text.red()), toward(base.green(), text.green()),
                      toward(base.blue(), text.blue()));
    return {base, text, bar, base.lightness() < 128 ? current.lighter(140) : current.darker(140), grid};
}

ChartPicture::ChartPicture(const SuraCounts& counts, QSize size, const ChartColours& colours, int currentSura)
    : counts_(counts), size_(size.expandedTo(QSize(kMinWidth + 50, 80))), colours_(colours), current_(currentSura)
{
}

QRectF ChartPicture::Plot() const
{
    return QRectF(kLeftMargin, kTopMargin, size_.width() - kLeftMargin - kRightMargin,
                  size_.height() - kTopMargin - kBottomMargin);
}

int ChartPicture::ScaleTop() const
{
    return std::max(1, counts_.Highest());
}

QRectF ChartPicture::Column(int sura) const
{
    if (sura < 1 || sura > kSuraCount)
        return {};
    const QRectF plot = Plot();
    const qreal width = plot.width() / kSuraCount;
    return QRectF(plot.left() + (sura - 1) * width, plot.top(), width, plot.height());
}

QRectF ChartPicture::Bar(int sura) const
{
    const QRectF column = Column(sura);
    if (column.isEmpty())
        return {};
    const qreal height = column.height() * counts_.Count(sura) / ScaleTop();
    // A gap between neighbours once the columns are wide enough to spare it.
    const qreal gap = column.width() >= 4 ? 1 : 0;
    return QRectF(column.left() + gap / 2, column.bottom() - height, column.width() - gap, height);
}

int ChartPicture::SuraAt(QPointF point) const
{
    const QRectF plot = Plot();
    if (point.x() < plot.left() || point.x() >= plot.right() || point.y() < plot.top() || point.y() > plot.bottom())
        return 0;
    const int sura = static_cast<int>((point.x() - plot.left()) * kSuraCount / plot.width()) + 1;
    return std::clamp(sura, 1, kSuraCount);
}

void ChartPicture::Paint(QPainter& painter) const
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size_)), colours_.background);
    const QRectF plot = Plot();
    const QFontMetricsF metrics(painter.font());

    // The scale: its top and its middle as lines across, their counts left.
    painter.setPen(colours_.grid);
    const int top = ScaleTop();
    for (const int mark : {top, top / 2}) {
        if (mark <= 0 || (mark == top / 2 && top < 2))
            continue;
        const qreal y = plot.bottom() - plot.height() * mark / top;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(colours_.text);
    for (const int mark : {0, top / 2, top}) {
        if (mark == top / 2 && top < 2)
            continue;
        const qreal y = plot.bottom() - plot.height() * mark / top;
        const QRectF label(0, y - metrics.height() / 2, kLeftMargin - 6, metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(mark));
    }

    for (int sura = 1; sura <= kSuraCount; ++sura) {
        const QRectF bar = Bar(sura);
        if (!bar.isEmpty())
            painter.fillRect(bar, sura == current_ ? colours_.current : colours_.bar);
    }
    // The current bar shows even where its sura lists nothing: a frame round
    // its column.
    if (const QRectF column = Column(current_); !column.isEmpty()) {
        painter.setPen(QPen(colours_.current, 1, Qt::DotLine));
        painter.drawRect(column.adjusted(0, 0, -1, 0));
    }

    painter.setPen(colours_.text);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int sura = 1; sura <= kSuraCount; ++sura) {
        if (!NumberedUnderAxis(sura))
            continue;
        const QRectF column = Column(sura);
        painter.drawLine(QPointF(column.center().x(), plot.bottom()), QPointF(column.center().x(), plot.bottom() + 3));
        const QRectF label(column.center().x() - 20, plot.bottom() + 4, 40, metrics.height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::number(sura));
    }
    painter.restore();
}

} // namespace velmira
