// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// JPEG decoding, in colour and in gray: a stream either decodes to a picture of
// the size its header gave, or fails with "JPEG error #<code>" and then draws
// nothing more.

#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "platform/tjpegimage.h"

namespace {

constexpr long long kMaxPixels = 1 << 20;
// Beyond this the decoder refuses at once, so those are cheap to try.
constexpr long long kRefusedPixels = 1 << 26;

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

bool IsJpegError(const std::string& message)
{
    return message.rfind("JPEG error #", 0) == 0 && message.size() > 12;
}

// True when the picture decoded.
bool DecodeOnce(velmira::TJPEGImage& image)
{
    try {
        const QImage picture = image.Picture();
        Check(picture.width() == image.Width() && picture.height() == image.Height());
        return true;
    } catch (const velmira::Failure& failure) {
        Check(IsJpegError(failure.message()));
        // A damaged picture reports once, then stays quiet.
        Check(image.Picture().isNull());
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmira::TJPEGImage image;
    try {
        image.LoadFromJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const velmira::Failure& failure) {
        Check(IsJpegError(failure.message()));
        return 0;
    }
    // A few bytes can announce a picture of many megapixels that libjpeg then
    // fills in, which only measures the machine; the skin pictures are far below
    // this. Sizes the decoder refuses outright are tried.
    const long long pixels = static_cast<long long>(image.Width()) * image.Height();
    if (pixels > kMaxPixels && pixels <= kRefusedPixels)
        return 0;
    if (DecodeOnce(image)) {
        image.SetGrayscale(true);
        DecodeOnce(image);
    } else {
        // The damage is in the stream, whatever the mode: no second report.
        image.SetGrayscale(true);
        Check(image.Picture().isNull());
    }
    return 0;
}
