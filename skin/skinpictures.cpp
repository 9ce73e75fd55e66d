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
