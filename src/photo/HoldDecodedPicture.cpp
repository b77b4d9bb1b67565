/*
 * Converts a decoded picture to 32-bit RGB and writes it into the picture's block as a complete
 * BMP file image: a 14-byte file header, a 40-byte info header, then top-down rows of four bytes
 * per pixel. ParseBitmapHeader then reads that image back, so a decoded photo reaches the preview
 * the same way a BMP file read from disk does.
 */
#include "HoldDecodedPicture.h"

#include "BitmapLayout.h"

#include <bit>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr std::int64_t kHeadersSize = 14 + 40; // file header and info header, bytes

void Put16(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t v) {
    Put16(at, v & 0xffff);
    Put16(at + 2, v >> 16);
}

} // namespace

bool HoldDecodedPicture(PictureBuffer& picture, const QImage& source) {
    picture.pictureLoaded = false;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return false;
    const std::int64_t stride = std::int64_t{image.width()} * 4;
    // For 100 by 50 pixels: 54 + 400 * 50 = 20054 bytes. This is refused above int32 because the
    // block's capacity and size are held as int32.
    const std::int64_t size = kHeadersSize + stride * image.height();
    if (size > std::numeric_limits<std::int32_t>::max())
        return false;
    if (!picture.pictureData || picture.pictureCapacity < size) {
        // The old picture is dropped before a new block is sought, so a failed allocation leaves
        // nothing loaded.
        picture.Release();
        picture.pictureData.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)]);
        if (!picture.pictureData)
            return false;
        picture.pictureCapacity = static_cast<std::int32_t>(size);
    }

    std::uint8_t* block = picture.pictureData.get();
    // Zeroing leaves compression (offset 30) and colour count (offset 46) at 0, which
    // ReadBitmapLayout needs. At 32 bits that means no colour table, so the pixel rows start at
    // offset 54.
    std::memset(block, 0, kHeadersSize);
    block[0] = 'B';
    block[1] = 'M';
    Put32(block + 2, static_cast<std::uint32_t>(size));
    Put32(block + 10, kHeadersSize);
    Put32(block + 14, 40);
    Put32(block + 18, static_cast<std::uint32_t>(image.width()));
    Put32(block + 22, static_cast<std::uint32_t>(-image.height())); // top-down
    Put16(block + 26, 1);
    Put16(block + 28, 32);
    // 32-bit pixels in memory are blue, green, red and an unused byte: a bitmap's own order
    // on a little-endian machine; written out byte by byte elsewhere.
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* row = block + kHeadersSize + stride * y;
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(row, line, static_cast<std::size_t>(stride));
        } else {
            // Put32 writes the low byte first, giving the same blue, green, red, alpha bytes as
            // the copy above.
            for (int x = 0; x < image.width(); ++x)
                Put32(row + 4 * x, line[x]);
        }
    }
    picture.pictureSize = static_cast<std::int32_t>(size);
    picture.pictureLoaded = ParseBitmapHeader(picture);
    return picture.pictureLoaded;
}
