// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// JPEG pictures for the tests, encoded with the skin generator's writer so every
// test states the colours and sizes it draws with.

#include <QColor>
#include <QImage>
#include <string>
#include <string_view>

namespace velmira::test {

// Baseline JPEG of the image at high quality, no chroma subsampling.
[[nodiscard]] std::string EncodeJpeg(const QImage& image);
// A width x height picture of one colour, at high quality.
[[nodiscard]] std::string SolidJpeg(int width, int height, const QColor& colour);
// The stream without its quantisation tables: the header still reads, the
// picture cannot be decoded.
[[nodiscard]] std::string WithoutQuantTables(std::string_view jpeg);
// The stored form: a 32-bit little-endian count, then the bytes.
[[nodiscard]] std::string Blob(std::string_view jpeg);

} // namespace velmira::test
