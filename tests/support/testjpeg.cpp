// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testjpeg.h"

#include <cstdint>

#include "tools/skingen/jpegwriter.h"

namespace velmira::test {
namespace {

// Near-exact colours after decoding, so tests can check pixels closely.
constexpr int kQuality = 98;

} // namespace

std::string EncodeJpeg(const QImage& image)
{
    return EncodeSkinJpeg(image, kQuality).toStdString();
}

std::string SolidJpeg(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return EncodeJpeg(image);
}

std::string WithoutQuantTables(std::string_view jpeg)
{
    // The start-of-image marker is two bytes without a length, so it is copied before the walk
    // over the segments.
    std::string out(jpeg.substr(0, 2));
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        // The length is big-endian and counts its own two bytes but not the marker, so a segment
        // of length 67 takes 69 bytes in all.
        const std::size_t length = static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2]) << 8
                                                            | static_cast<unsigned char>(jpeg[at + 3]));
        if (marker == 0xDA) // the scan: the tables are all before it
            break;
        // 0xDB marks a segment of quantisation tables; other segments are copied whole.
        if (marker != 0xDB)
            out += jpeg.substr(at, 2 + length);
        at += 2 + length;
    }
    // The scan holds coded data rather than segments, so everything from there on is copied
    // unchanged.
    return out.append(jpeg.substr(at));
}

std::string Blob(std::string_view jpeg)
{
    const auto n = static_cast<std::uint32_t>(jpeg.size());
    std::string out;
    // Lowest byte first: a size of 258 (0x102) gives 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((n >> shift) & 0xFF));
    return out.append(jpeg);
}

} // namespace velmira::test
