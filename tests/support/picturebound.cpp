// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturebound.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace velmira::test {

// Measures how far two pictures lie apart and words the result for a failure message.
// ComparePictures fills a PictureDifference, which Within holds against a bound and Describe
// prints. WithLine makes a copy with a known change, to show that a bound still catches one.
QString PictureDifference::Describe() const
{
    if (!sameSize)
        return QStringLiteral("the pictures differ in size");
    return QStringLiteral("%1 of %2 pixels differ (%3 %), by up to %4 steps")
        .arg(differing)
        .arg(pixels)
        .arg(100.0 * Share(), 0, 'f', 2)
        .arg(largestStep);
}

PictureDifference ComparePictures(const QImage& a, const QImage& b)
{
    PictureDifference difference;
    // A size mismatch returns with all counts at zero; sameSize alone then makes Within fail.
    if (a.size() != b.size()) {
        difference.sameSize = false;
        return difference;
    }
    // Straight (not premultiplied) channels, as a picture file keeps them.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    difference.pixels = qint64(left.width()) * left.height();
    for (int y = 0; y < left.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            // The step of a pixel is its largest channel difference, so a pixel counts once: (10,
            // 20, 30) against (11, 20, 27) with equal alpha gives 3.
            const int step = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                       std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
            if (step > 0) {
                ++difference.differing;
                difference.largestStep = std::max(difference.largestStep, step);
            }
        }
    }
    return difference;
}

QImage WithLine(const QImage& picture)
{
    QImage copy = picture.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(255, 0, 255), 1));
    painter.drawLine(0, 0, copy.width() - 1, copy.height() - 1);
    painter.end();
    // Back in the format of the input, so that the line is the intended difference.
    return copy.convertToFormat(picture.format());
}

} // namespace velmira::test
