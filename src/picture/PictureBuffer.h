#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// The whole file image of the last BMP file read, in one heap block that only grows.
struct PictureBuffer {
    std::unique_ptr<std::uint8_t[]> pictureData;
    std::int32_t pictureCapacity = 0; // bytes in the block
    std::int32_t pictureSize = 0;     // bytes of the file image the block holds now
    bool pictureLoaded = false;       // while the block holds a file accepted as a picture
    std::int32_t bitmapWidth = 0;     // pixels
    std::int32_t bitmapHeight = 0;    // pixels as stored: negative for a top-down bitmap
    std::int32_t bitsOffset = 0;      // bytes from the start of the file image

    // The bytes of the file image, without the block's leftovers behind it.
    std::span<const std::uint8_t> FileImage() const {
        if (!pictureData || pictureSize <= 0)
            return {};
        return {pictureData.get(), static_cast<std::size_t>(pictureSize)};
    }

    // Frees the block; the buffer is then as at construction.
    void Release();
};
