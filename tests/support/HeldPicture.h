#pragma once

#include "PictureBuffer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// A picture buffer holding the given file image, as a load would leave it.
inline PictureBuffer HeldPicture(const std::vector<std::uint8_t>& image) {
    PictureBuffer picture;
    picture.pictureData = std::make_unique<std::uint8_t[]>(image.size());
    std::copy(image.begin(), image.end(), picture.pictureData.get());
    picture.pictureCapacity = static_cast<std::int32_t>(image.size());
    picture.pictureSize = picture.pictureCapacity;
    return picture;
}
