// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// JPEG pictures for the tests, encoded here with libjpeg so every test states the
// colours and sizes it draws with.

#include <QColor>
#include <QImage>
#include <string>

namespace velmira::test {

// Baseline JPEG of the image at high quality, no chroma subsampling.
std::string EncodeJpeg(const QImage& image);
// A width x height picture of one colour.
std::string SolidJpeg(int width, int height, const QColor& colour);
// The stream without its quantisation tables: the header still reads, the
// picture cannot be decoded.
std::string WithoutQuantTables(const std::string& jpeg);
// The stored form: a 32-bit little-endian count, then the bytes.
std::string Blob(const std::string& jpeg);

} // namespace velmira::test
