// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The skin pictures packaged into the program, each in its stored form: a 32-bit
// little-endian count N, then N bytes of JPEG (baseline JFIF, 8 bits, three
// components without subsampling). The windows load them straight into the
// controls' own images.

#include <array>
#include <cstddef>
#include <string_view>

namespace velmira {

struct SkinBlob {
    std::string_view name; // the picture's file name in skin/pictures
    std::string_view blob; // count + JPEG bytes
};

// The pictures skin/CMakeLists.txt lists, then their twins at twice the size in
// the same order.
inline constexpr std::size_t kSkinPictureCount = VELMIRA_SKIN_PICTURE_COUNT;
inline constexpr std::size_t kSkinBlobCount = 2 * kSkinPictureCount;
extern const std::array<SkinBlob, kSkinBlobCount> kSkinBlobs;

// The stored form of the named picture; empty for a name that is not packaged.
std::string_view SkinPictureBlob(std::string_view name);

} // namespace velmira
