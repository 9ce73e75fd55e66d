// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored form of a skin picture: a 32-bit little-endian count, then the JPEG
// bytes. Any bytes either load (header read, size known) or fail with a message,
// and the image keeps what it had before a failed load.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/failure.h"
#include "platform/tjpegimage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view blob(reinterpret_cast<const char*>(data), size);
    velmira::TJPEGImage image;
    try {
        image.LoadFromBlob(blob);
    } catch (const velmira::Failure& failure) {
        if (failure.message().empty() || !image.Empty() || image.Width() != 0)
            std::abort();
        return 0;
    }
    if (image.Empty() || image.Width() <= 0 || image.Height() <= 0 || image.DecodeCount() != 0)
        std::abort();
    return 0;
}
