// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/tjpegimage.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

#include "core/failure.h"

namespace velmira {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return. We
// jump back into RunDecoder, which destroys the decompressor; the C++ exception
// is thrown only after that, outside libjpeg's frames.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int code;
};

extern "C" void ExitOnError(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    manager->code = cinfo->err->msg_code;
    std::longjmp(manager->jump, 1);
}

// Warnings (a stream cut inside the scan) and trace messages are not reported.
extern "C" void DropMessage(j_common_ptr, int) {}
extern "C" void DropOutput(j_common_ptr) {}

enum class Stage { HeaderOnly, Decode };

// The largest picture decoded: 8192 x 8192 pixels.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

// Returns 0 on success, else libjpeg's message code. Only plain data lives in
// this frame across the setjmp; the picture belongs to the caller.
int RunDecoder(const std::uint8_t* bytes, std::size_t size, bool gray, Stage stage, QImage* picture, int* width,
               int* height)
{
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    ErrorManager manager;
    cinfo.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = ExitOnError;
    manager.pub.emit_message = DropMessage;
    manager.pub.output_message = DropOutput;
    manager.code = 0;

    if (setjmp(manager.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return manager.code != 0 ? manager.code : -1;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    *width = static_cast<int>(cinfo.image_width);
    *height = static_cast<int>(cinfo.image_height);
    if (stage == Stage::HeaderOnly) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }

    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    if (gray) {
        cinfo.out_color_space = JCS_GRAYSCALE;
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = 236;
    } else {
        cinfo.out_color_space = JCS_RGB;
    }
    // A few damaged header bytes can announce a picture of gigabytes, which would
    // take the machine's memory or, when the allocation fails, leave no rows to
    // decode into. Skin pictures are window-sized; far larger ones are refused.
    if (static_cast<std::uint64_t>(cinfo.image_width) * cinfo.image_height > kMaxPixels)
        ERREXIT1(&cinfo, JERR_IMAGE_TOO_BIG, 0);
    jpeg_start_decompress(&cinfo);

    *picture = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                      gray ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (picture->isNull())
        ERREXIT1(&cinfo, JERR_OUT_OF_MEMORY, 0);
    if (gray) {
        QList<QRgb> table(cinfo.actual_number_of_colors);
        for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
            const int level = cinfo.colormap[0][i];
            table[i] = qRgb(level, level, level);
        }
        picture->setColorTable(table);
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = picture->scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return 0;
}

[[noreturn]] void ThrowJpegError(int code)
{
    throw Failure("JPEG error #" + std::to_string(code));
}

} // namespace

void TJPEGImage::LoadFromBlob(std::string_view blob)
{
    if (blob.size() < 4)
        throw Failure("JPEG data cut short: " + std::to_string(blob.size()) + " bytes, no byte count");
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(blob[i])); };
    const auto count = static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    if (count <= 0)
        throw Failure("Bad JPEG data count " + std::to_string(count));
    const std::size_t present = blob.size() - 4;
    if (static_cast<std::size_t>(count) > present)
        throw Failure("JPEG data cut short: " + std::to_string(count) + " bytes announced, " + std::to_string(present)
                      + " present");
    LoadFromJpeg(blob.substr(4, static_cast<std::size_t>(count)));
}

void TJPEGImage::LoadFromJpeg(std::string_view jpeg)
{
    auto data = std::make_shared<const std::vector<std::uint8_t>>(reinterpret_cast<const std::uint8_t*>(jpeg.data()),
                                                                  reinterpret_cast<const std::uint8_t*>(jpeg.data())
                                                                      + jpeg.size());
    int width = 0;
    int height = 0;
    const int code = RunDecoder(data->data(), data->size(), false, Stage::HeaderOnly, nullptr, &width, &height);
    if (code != 0)
        ThrowJpegError(code);
    SetData(std::move(data));
    width_ = width;
    height_ = height;
}

void TJPEGImage::Assign(const TJPEGImage& other)
{
    if (&other == this)
        return;
    SetData(other.data_);
    width_ = other.width_;
    height_ = other.height_;
    // The decoded picture can be shared too when both draw in the same mode.
    if (other.grayscale_ == grayscale_)
        cache_ = other.cache_;
}

void TJPEGImage::Free()
{
    SetData(nullptr);
    width_ = 0;
    height_ = 0;
}

void TJPEGImage::SetData(std::shared_ptr<const std::vector<std::uint8_t>> data)
{
    data_ = std::move(data);
    cache_ = QImage();
    failed_ = false;
}

void TJPEGImage::SetGrayscale(bool on)
{
    if (on == grayscale_)
        return;
    grayscale_ = on;
    cache_ = QImage();
}

const QImage* TJPEGImage::Decoded() const
{
    if (!cache_.isNull())
        return &cache_;
    if (!data_ || failed_)
        return nullptr;
    ++decodeCount_;
    QImage picture;
    int width = 0;
    int height = 0;
    const int code = RunDecoder(data_->data(), data_->size(), grayscale_, Stage::Decode, &picture, &width, &height);
    if (code != 0) {
        failed_ = true;
        ThrowJpegError(code);
    }
    cache_ = std::move(picture);
    return &cache_;
}

void TJPEGImage::Draw(QPainter& painter, const QPoint& topLeft) const
{
    if (const QImage* picture = Decoded())
        painter.drawImage(topLeft, *picture);
}

void TJPEGImage::StretchDraw(QPainter& painter, const QRect& target) const
{
    if (const QImage* picture = Decoded())
        painter.drawImage(target, *picture);
}

QImage TJPEGImage::Picture() const
{
    const QImage* picture = Decoded();
    return picture ? *picture : QImage();
}

} // namespace velmira
