/*
 * Reads pixels from a bitmap held in memory as opaque 0xAARRGGBB values, following a BitmapLayout
 * that gives the palette, pixel offset, row stride, bit depth and row order. The constructor
 * converts the palette once. SampleRow finds the stored row, picks a decoder by bit depth, and
 * writes one colour per requested column, looking up indexed depths in the palette. Pixel is
 * SampleRow for a single column.
 */
#include "BitmapSampler.h"

namespace {

// Alpha 255 sits in the top byte.
constexpr std::uint32_t kOpaque = 0xff000000u;

std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return kOpaque | r << 16 | g << 8 | b;
}

// A 5-bit channel spread over 0..255, so full intensity is white.
std::uint32_t Expand5(std::uint32_t v) {
    // For example, 31 gives 248|7 = 255 and 16 gives 128|4 = 132.
    return v << 3 | v >> 2;
}

// Each decoder is its own type, so the row loops below are compiled once per depth.
constexpr auto Index1 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    // The most significant bit is the leftmost pixel; for example, x = 9 reads byte 1, shifted
    // right by 6.
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
};

constexpr auto Index4 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    // An even x takes the high nibble and an odd x the low one.
    return (x & 1) ? row[x >> 1] & 0x0f : row[x >> 1] >> 4;
};

constexpr auto Index8 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    return row[x];
};

constexpr auto Rgb555 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    // This is a little-endian 16-bit value with red in bits 10 to 14, green in 5 to 9 and blue in
    // 0 to 4; the top bit is ignored.
    const std::uint32_t v = row[2 * x] | row[2 * x + 1] << 8;
    return Rgb(Expand5(v >> 10 & 31), Expand5(v >> 5 & 31), Expand5(v & 31));
};

constexpr auto Bgr24 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    return Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
};

constexpr auto Bgrx32 = [](const std::uint8_t* row, std::int32_t x) -> std::uint32_t {
    // The fourth byte of each pixel is ignored, so every pixel stays opaque.
    return Rgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
};

} // namespace

BitmapSampler::BitmapSampler(std::span<const std::uint8_t> image, const BitmapLayout& layout)
    : image_(image), layout_(layout) {
    // Palette slots the layout does not list read as opaque black.
    palette_.fill(kOpaque);
    for (int i = 0; i < layout_.paletteEntries; ++i) {
        const std::uint8_t* entry =
            image_.data() + layout_.paletteOffset + i * layout_.paletteEntrySize;
        palette_[static_cast<std::size_t>(i)] = Rgb(entry[2], entry[1], entry[0]);
    }
}

const std::uint8_t* BitmapSampler::Row(std::int32_t y) const {
    // Bottom-up rows are stored last-first; with height 100, y = 0 reads stored row 99.
    const std::int32_t stored = layout_.TopDown() ? y : Height() - 1 - y;
    return image_.data() + layout_.bitsOffset +
           static_cast<std::ptrdiff_t>(stored) * layout_.rowStride;
}

std::uint32_t BitmapSampler::Pixel(std::int32_t x, std::int32_t y) const {
    std::uint32_t colour = 0;
    // The span covers just x, so out receives one colour.
    SampleRow(y, {&x, 1}, &colour);
    return colour;
}

void BitmapSampler::SampleRow(std::int32_t y, std::span<const std::int32_t> columns,
                              std::uint32_t* out) const {
    const std::uint8_t* row = Row(y);
    // Each decoder lambda has its own type, so each switch arm gets its own instantiation of the
    // loop.
    const auto indexed = [&](auto index) {
        for (const std::int32_t x : columns)
            *out++ = palette_[index(row, x)];
    };
    const auto direct = [&](auto colour) {
        for (const std::int32_t x : columns)
            *out++ = colour(row, x);
    };
    switch (layout_.bitCount) {
    case 1:
        return indexed(Index1);
    case 4:
        return indexed(Index4);
    case 8:
        return indexed(Index8);
    case 16:
        return direct(Rgb555);
    case 24:
        return direct(Bgr24);
    // Any depth other than 1, 4, 8, 16 or 24 is read as 4 bytes per pixel.
    default:
        return direct(Bgrx32);
    }
}
