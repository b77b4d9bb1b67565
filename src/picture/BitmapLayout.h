#pragma once

#include "PictureBuffer.h"

#include <cstdint>
#include <optional>
#include <span>

// Where a BMP file image keeps its colour table and pixel rows. Offsets are bytes from the
// start of the file image.
struct BitmapLayout {
    std::int32_t width = 0;  // pixels
    std::int32_t height = 0; // pixels as stored: negative for a top-down bitmap
    int bitCount = 0;        // 1, 4, 8, 16 (5-5-5), 24 or 32 bits per pixel
    std::int32_t paletteOffset = 0;
    int paletteEntrySize = 0; // 4 after an info header, 3 after a core header
    int paletteEntries = 0;   // entries a pixel index can reach; 0 without indices
    std::int32_t bitsOffset = 0;
    std::int32_t rowStride = 0; // bytes per row, padded to a multiple of 4

    std::int32_t Rows() const { return height < 0 ? -height : height; }
    bool TopDown() const { return height < 0; }
};

// The layout of an uncompressed BMP file image whose headers, colour table and every pixel
// row lie inside the image; nothing for anything else.
std::optional<BitmapLayout> ReadBitmapLayout(std::span<const std::uint8_t> image);

// True when the buffer holds a picture, then with its width, height and bits offset set;
// otherwise false with those three cleared. Reads only the file image, never the leftovers of
// a larger earlier file behind it.
bool ParseBitmapHeader(PictureBuffer& picture);
