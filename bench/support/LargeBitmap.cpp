/*
 * Builds a BMP file image of exactly the requested size around the largest nearly square picture
 * that fits, and writes one at the size limit into a temporary folder.
 */
#include "LargeBitmap.h"

#include "BmpWriter.h"

#include <stdexcept>

namespace {

std::size_t RowStride(std::size_t width) {
    // Bytes per row: three per pixel, rounded up to a multiple of four; width 5 gives 15, stored
    // as 16.
    return (width * 3 + 3) / 4 * 4;
}

} // namespace

std::vector<std::uint8_t> LargeBitmapFile(std::size_t bytes) {
    BmpFile bmp;
    const std::size_t headers = BmpHeadersSize(bmp);
    if (bytes < headers + 4)
        throw std::invalid_argument("no room for a picture");
    std::size_t width = 1;
    // Stops at the largest square side that fits; the height computed next can only come out equal
    // or taller.
    while (headers + RowStride(width + 1) * (width + 1) <= bytes)
        ++width;
    const std::size_t height = (bytes - headers) / RowStride(width);
    bmp.width = static_cast<std::int32_t>(width);
    bmp.height = static_cast<std::int32_t>(height);
    bmp.pixels.resize(width * height);
    for (std::size_t i = 0; i < bmp.pixels.size(); ++i)
        bmp.pixels[i] = static_cast<std::uint32_t>(i * 0x9E3779B1u + i / width) & 0xFFFFFFu;
    std::vector<std::uint8_t> file = MakeBmp(bmp);
    file.resize(bytes, 0);
    return file;
}

LargestPictureFile::LargestPictureFile() {
    WriteFileBytes(folder_.Path() / "largest.bmp", LargeBitmapFile(kLargestPictureFile));
}
