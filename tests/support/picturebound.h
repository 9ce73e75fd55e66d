// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Two drawings of one picture compared within a bound. The same Qt build can
// antialias a few pixels one 8-bit step differently on another processor, so a
// picture drawn here is never compared byte for byte with one drawn elsewhere:
// the largest difference of any channel and the share of pixels that differ at
// all must both stay within what such a machine gives.

#include <QImage>
#include <QString>

namespace velmira::test {

struct PictureBound {
    int largestStep; // no channel (alpha included) differs by more 8-bit steps
    double share;    // no larger share of the pixels differs in any channel
};

// What drawing on another processor gives: the icons drawn on two machines
// differed in 1 of 576, 7 of 2304 and 1 of 65536 pixels, each by one step.
inline constexpr PictureBound kAntialiasingBound{2, 0.01};

struct PictureDifference {
    bool sameSize = true;
    int largestStep = 0;
    qint64 differing = 0;
    qint64 pixels = 0;

    [[nodiscard]] double Share() const { return pixels == 0 ? 0.0 : double(differing) / double(pixels); }
    [[nodiscard]] bool Within(const PictureBound& bound) const
    {
        return sameSize && largestStep <= bound.largestStep && Share() <= bound.share;
    }
    // "7 of 2304 pixels differ, by up to 1 step", for a failure message.
    [[nodiscard]] QString Describe() const;
};

[[nodiscard]] PictureDifference ComparePictures(const QImage& a, const QImage& b);

// A copy of the picture with a one-pixel-wide magenta line drawn through it
// from the top-left corner to the bottom-right one: the smallest real change a
// bound must still catch.
[[nodiscard]] QImage WithLine(const QImage& picture);

} // namespace velmira::test
