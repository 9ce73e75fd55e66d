// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpegwriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace velmira {
namespace {

// Compresses an image to JPEG in memory with libjpeg. The library reports a fatal error through a
// callback that must not return, so the callback jumps back into EncodeSkinJpeg, which cleans up
// and returns an empty array. The base must stay the first member: the library knows only its
// address, and ExitToCaller casts that back to reach the jump buffer.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void ExitToCaller(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void DropMessage(j_common_ptr) {}

} // namespace

QByteArray EncodeSkinJpeg(const QImage& image, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ExitToCaller;
    errors.base.output_message = DropMessage;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Set before the first compressor call, since creation itself can fail and needs a place to
    // jump to.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; the settings below then
    // override them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE; // still baseline (SOF0), only smaller
    info.write_JFIF_header = TRUE;
    info.density_unit = 1; // dots per inch
    info.X_density = 96;
    info.Y_density = 96;
    // Factors of 1 keep colour at full resolution; the default halves it both ways, which blurs
    // coloured edges.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray result(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return result;
}

} // namespace velmira
