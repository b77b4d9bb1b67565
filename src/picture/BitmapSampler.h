#pragma once

#include "BitmapLayout.h"

#include <array>
#include <cstdint>
#include <span>

// Reads pixel colours straight out of a BMP file image, one pixel at a time, so a picture
// is never decoded into a full-size copy. Colours are 0xffRRGGBB. Rows count from the top
// of the picture as shown, whatever order the file stores them in.
class BitmapSampler {
public:
    // The image must be the one the layout was read from.
    BitmapSampler(std::span<const std::uint8_t> image, const BitmapLayout& layout);

    std::int32_t Width() const { return layout_.width; }
    std::int32_t Height() const { return layout_.Rows(); }

    // Colour of pixel (x, y); 0 <= x < Width(), 0 <= y < Height().
    std::uint32_t Pixel(std::int32_t x, std::int32_t y) const;

    // Colours of row y at the given columns, one per column, into out.
    void SampleRow(std::int32_t y, std::span<const std::int32_t> columns, std::uint32_t* out) const;

private:
    const std::uint8_t* Row(std::int32_t y) const;

    std::span<const std::uint8_t> image_;
    BitmapLayout layout_;
    std::array<std::uint32_t, 256> palette_{}; // indices beyond the file's table draw black
};
