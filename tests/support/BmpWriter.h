#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// What a test BMP file holds. Pixels are given top row first, whatever order the file
// stores its rows in.
struct BmpFile {
    std::uint32_t headerSize = 40; // 12 (core), 40, 52, 56, 108, 124, or anything to test
    std::int32_t width = 1;
    std::int32_t height = 1; // negative: stored top-down (info headers)
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    // Colour table as 0xRRGGBB; the file's table has coloursUsed entries, or 2^bitCount
    // when that is 0 and bitCount <= 8, filled up with black.
    std::vector<std::uint32_t> palette{};
    // width * |height| values: palette indices up to 8 bits, raw 5-5-5 words at 16 bits,
    // 0xRRGGBB at 24 and 32 bits; missing pixels are 0.
    std::vector<std::uint32_t> pixels{};
    std::optional<std::uint32_t> bitsOffsetField{}; // the file header's own offset, if bogus
};

// The file image of bmp.
std::vector<std::uint8_t> MakeBmp(const BmpFile& bmp);

// Bytes of a file image that its header fields take, ahead of the colour table.
std::size_t BmpHeadersSize(const BmpFile& bmp);

void WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
