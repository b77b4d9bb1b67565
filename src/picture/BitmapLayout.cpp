/*
 * Checks an in-memory BMP file image and reads where its colour table and pixel rows lie. It
 * accepts core and info headers, rejects compression, and confirms that every row fits inside the
 * image. ParseBitmapHeader copies the result into a PictureBuffer, clearing it first so that a
 * failure leaves zeros.
 */
#include "BitmapLayout.h"

#include <cstddef>

namespace {

constexpr std::uint16_t kMagic = 0x4D42; // "BM"
constexpr std::int64_t kFileHeaderSize = 14;
constexpr std::int64_t kCoreHeaderSize = 12;

std::uint16_t U16(std::span<const std::uint8_t> image, std::size_t at) {
    return static_cast<std::uint16_t>(image[at] | image[at + 1] << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> image, std::size_t at) {
    return static_cast<std::uint32_t>(image[at]) | static_cast<std::uint32_t>(image[at + 1]) << 8 |
           static_cast<std::uint32_t>(image[at + 2]) << 16 |
           static_cast<std::uint32_t>(image[at + 3]) << 24;
}

// The info headers of every later format begin with the same 40 bytes.
bool IsInfoHeader(std::uint32_t size) {
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool IsSupportedDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

// Colour-table length the bit count implies when the header does not give one.
std::int64_t DefaultTableLength(int bitCount) {
    return bitCount <= 8 ? std::int64_t{1} << bitCount : 0;
}

} // namespace

std::optional<BitmapLayout> ReadBitmapLayout(std::span<const std::uint8_t> image) {
    const auto size = static_cast<std::int64_t>(image.size());
    // 18 bytes cover the file header and the header-size field at offset 14.
    if (size < kFileHeaderSize + 4 || U16(image, 0) != kMagic)
        return std::nullopt;
    const std::uint32_t headerSize = U32(image, 14);
    const bool info = IsInfoHeader(headerSize);
    if (!info && headerSize != kCoreHeaderSize)
        return std::nullopt;
    // Once the header fits, every fixed field read below lies inside the image.
    if (size < kFileHeaderSize + headerSize)
        return std::nullopt;

    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitCount = 0;
    std::int64_t tableLength = 0;
    BitmapLayout layout;
    if (info) {
        // Read through int32 so a top-down bitmap's height comes out negative.
        width = static_cast<std::int32_t>(U32(image, 18));
        height = static_cast<std::int32_t>(U32(image, 22));
        bitCount = U16(image, 28);
        if (U32(image, 30) != 0) // compressed or bit fields
            return std::nullopt;
        tableLength = U32(image, 46);
        layout.paletteEntrySize = 4;
    } else {
        width = U16(image, 18);
        height = U16(image, 20);
        bitCount = U16(image, 24);
        layout.paletteEntrySize = 3;
    }
    if (width <= 0 || height == 0 || !IsSupportedDepth(bitCount))
        return std::nullopt;
    // An 8-bit bitmap without a count gets 256 entries: 1024 bytes after a 40-byte header, putting
    // the bits at 14 + 40 + 1024 = 1078.
    if (tableLength == 0)
        tableLength = DefaultTableLength(bitCount);

    const std::int64_t paletteOffset = kFileHeaderSize + headerSize;
    const std::int64_t bitsOffset = paletteOffset + layout.paletteEntrySize * tableLength;
    // Rows pad to 4 bytes. For 3 pixels at 24 bits, (72 + 31) / 32 * 4 = 12 bytes.
    const std::int64_t rowStride = (width * bitCount + 31) / 32 * 4;
    const std::int64_t rows = height < 0 ? -height : height;
    if (bitsOffset > size)
        return std::nullopt;
    const std::int64_t bitsAvailable = size - bitsOffset;
    // Comparing rows with a quotient avoids forming rows * rowStride, which could overflow.
    if (rowStride > bitsAvailable || rows > bitsAvailable / rowStride)
        return std::nullopt;

    layout.width = static_cast<std::int32_t>(width);
    layout.height = static_cast<std::int32_t>(height);
    layout.bitCount = bitCount;
    layout.paletteOffset = static_cast<std::int32_t>(paletteOffset);
    const std::int64_t reachable = DefaultTableLength(bitCount);
    // A 24- or 32-bit bitmap gets 0 entries. A 4-bit one whose table claims 300 gets 16.
    layout.paletteEntries = static_cast<int>(tableLength < reachable ? tableLength : reachable);
    layout.bitsOffset = static_cast<std::int32_t>(bitsOffset);
    layout.rowStride = static_cast<std::int32_t>(rowStride);
    return layout;
}

bool ParseBitmapHeader(PictureBuffer& picture) {
    picture.bitmapWidth = 0;
    picture.bitmapHeight = 0;
    picture.bitsOffset = 0;
    const auto layout = ReadBitmapLayout(picture.FileImage());
    if (!layout)
        return false;
    picture.bitmapWidth = layout->width;
    picture.bitmapHeight = layout->height;
    picture.bitsOffset = layout->bitsOffset;
    return true;
}
