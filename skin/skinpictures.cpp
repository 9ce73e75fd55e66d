// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/skinpictures.h"

namespace velmira {

std::string_view SkinPictureBlob(std::string_view name)
{
    for (const SkinBlob& entry : kSkinBlobs) {
        if (entry.name == name)
            return entry.blob;
    }
    return {};
}

} // namespace velmira
