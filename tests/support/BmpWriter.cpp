/*
 * Builds BMP file images in memory for tests and writes them to disk. MakeBmp lays out the 14-byte
 * file header, the core or info header, the colour table and the padded pixel rows in one
 * zero-filled vector. Fields are written little-endian through Put16 and Put32, TableLength sizes
 * the table, and PutPixel packs each pixel by bit count. Header fields the code does not set stay
 * zero.
 */
#include "BmpWriter.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Writes the low 16 bits of v little-endian at out[at]; the vector must already reach at + 1.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    Put16(out, at, v);
    Put16(out, at + 2, v >> 16);
}

// Core headers ignore coloursUsed. Otherwise a nonzero coloursUsed gives the count; if it is zero,
// the count is 2^bitCount for 8 bits or fewer (16 entries at 4 bits) and none above 8 bits.
std::size_t TableLength(const BmpFile& bmp) {
    if (bmp.headerSize != 12 && bmp.coloursUsed != 0)
        return bmp.coloursUsed;
    return bmp.bitCount <= 8 ? std::size_t{1} << bmp.bitCount : 0;
}

// Output bytes start at zero, so sub-byte depths OR their bits in. At 1 bit, pixel x goes to bit 7
// - x % 8, so the leftmost pixel takes the high bit; at 4 bits, even x takes the high nibble. Any
// bit count not listed is written as 32 bits.
void PutPixel(std::vector<std::uint8_t>& out, std::size_t row, std::int32_t x, int bitCount,
              std::uint32_t v) {
    switch (bitCount) {
    case 1:
        out[row + x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8));
        break;
    case 4:
        out[row + x / 2] |= static_cast<std::uint8_t>((v & 15) << (x % 2 ? 0 : 4));
        break;
    case 8:
        out[row + x] = static_cast<std::uint8_t>(v);
        break;
    case 16:
        Put16(out, row + 2 * x, v);
        break;
    case 24:
        out[row + 3 * x] = static_cast<std::uint8_t>(v);
        out[row + 3 * x + 1] = static_cast<std::uint8_t>(v >> 8);
        out[row + 3 * x + 2] = static_cast<std::uint8_t>(v >> 16);
        break;
    default:
        Put32(out, row + 4 * x, v);
        break;
    }
}

} // namespace

std::size_t BmpHeadersSize(const BmpFile& bmp) {
    return 14 + bmp.headerSize;
}

std::vector<std::uint8_t> MakeBmp(const BmpFile& bmp) {
    const bool core = bmp.headerSize == 12;
    // Core colour entries are three bytes; info-header entries are four, with the fourth byte left
    // zero.
    const std::size_t entrySize = core ? 3 : 4;
    const std::size_t tableOffset = BmpHeadersSize(bmp);
    const std::size_t bitsOffset = tableOffset + entrySize * TableLength(bmp);
    const std::int32_t rows = bmp.height < 0 ? -bmp.height : bmp.height;
    // Rows are padded to a multiple of four bytes: width 3 at 24 bits is 72 bits, and (72 + 31) /
    // 32 * 4 = 12 bytes.
    const std::size_t stride = (static_cast<std::size_t>(bmp.width) * bmp.bitCount + 31) / 32 * 4;
    std::vector<std::uint8_t> out(bitsOffset + stride * rows, 0);

    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    // bitsOffsetField, when set, replaces the true offset so that tests can supply a bogus one.
    Put32(out, 10, bmp.bitsOffsetField.value_or(static_cast<std::uint32_t>(bitsOffset)));
    Put32(out, 14, bmp.headerSize);
    // Core headers hold width, height, planes and bit count as 16-bit fields at offsets 18 to 24.
    // Info headers use 32-bit width and height, which moves every later field.
    if (core) {
        Put16(out, 18, static_cast<std::uint32_t>(bmp.width));
        Put16(out, 20, static_cast<std::uint32_t>(bmp.height));
        Put16(out, 22, 1);
        Put16(out, 24, bmp.bitCount);
    } else {
        Put32(out, 18, static_cast<std::uint32_t>(bmp.width));
        Put32(out, 22, static_cast<std::uint32_t>(bmp.height));
        Put16(out, 26, 1);
        Put16(out, 28, bmp.bitCount);
        Put32(out, 30, bmp.compression);
        Put32(out, 34, static_cast<std::uint32_t>(stride * rows));
        Put32(out, 46, bmp.coloursUsed);
    }
    // Palette entries beyond the table length are dropped, and table entries without a palette
    // value stay black.
    for (std::size_t i = 0; i < bmp.palette.size() && i < TableLength(bmp); ++i) {
        const std::size_t at = tableOffset + i * entrySize;
        out[at] = static_cast<std::uint8_t>(bmp.palette[i]);
        out[at + 1] = static_cast<std::uint8_t>(bmp.palette[i] >> 8);
        out[at + 2] = static_cast<std::uint8_t>(bmp.palette[i] >> 16);
    }
    for (std::int32_t y = 0; y < rows; ++y) {
        // A positive height stores rows bottom-up, so top row y = 0 goes last in the file; a
        // negative height keeps top-down order.
        const std::int32_t stored = bmp.height < 0 ? y : rows - 1 - y;
        const std::size_t row = bitsOffset + stride * static_cast<std::size_t>(stored);
        for (std::int32_t x = 0; x < bmp.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * bmp.width + x;
            // Pixels missing from the vector leave their zero bytes in place.
            if (i < bmp.pixels.size())
                PutPixel(out, row, x, bmp.bitCount, bmp.pixels[i]);
        }
    }
    return out;
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, which is reported as
    // runtime_error.
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}
