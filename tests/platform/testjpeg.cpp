// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testjpeg.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace velmira::test {

std::string EncodeJpeg(const QImage& image)
{
    // Gives three bytes a pixel in the order red, green, blue, as input_components and JCS_RGB
    // declare below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // Must be set before jpeg_create_compress, which already reports its errors through it. The
    // standard handler ends the process on a fatal error.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself, and the caller has to free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Reads in_color_space and resets quality and sampling, so it belongs after the first and
    // before the other two.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 98, TRUE);
    // Equal factors keep the colour components at full resolution; the default would halve them
    // both ways.
    for (int i = 0; i < cinfo.num_components; ++i)
        cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Buffer and size are final only after this call.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

std::string SolidJpeg(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return EncodeJpeg(image);
}

std::string WithoutQuantTables(const std::string& jpeg)
{
    std::string out = jpeg.substr(0, 2);
    std::size_t at = 2;
    // Walks the segments after the two-byte start marker. The stored length counts its own two
    // bytes but not the marker, so a segment with length 67 takes 69 bytes.
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        const std::size_t length =
            static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]));
        if (marker == 0xDA) // the scan: the tables are all before it
            break;
        if (marker != 0xDB)
            out += jpeg.substr(at, 2 + length);
        at += 2 + length;
    }
    return out + jpeg.substr(at);
}

// Puts the size in front as four bytes, lowest first: 300 becomes 2C 01 00 00.
std::string Blob(const std::string& jpeg)
{
    const auto n = static_cast<std::uint32_t>(jpeg.size());
    std::string out;
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((n >> shift) & 0xFF));
    return out + jpeg;
}

} // namespace velmira::test
