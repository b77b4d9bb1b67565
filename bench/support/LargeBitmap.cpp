#include "LargeBitmap.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::size_t kHeaders = 54; // file header and info header

std::size_t RowStride(std::size_t width) {
    return (width * 3 + 3) / 4 * 4;
}

void Put16(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(v >> 8 * i);
}

} // namespace

std::vector<std::uint8_t> LargeBitmapFile(std::size_t bytes) {
    if (bytes < kHeaders + 4)
        throw std::invalid_argument("no room for a picture");
    std::size_t width = 1;
    while (kHeaders + RowStride(width + 1) * (width + 1) <= bytes)
        ++width;
    const std::size_t stride = RowStride(width);
    const std::size_t height = (bytes - kHeaders) / stride;
    const std::size_t end = kHeaders + stride * height;

    std::vector<std::uint8_t> file(bytes, 0);
    std::uint8_t* data = file.data();
    data[0] = 'B';
    data[1] = 'M';
    Put32(data + 2, static_cast<std::uint32_t>(bytes));
    Put32(data + 10, kHeaders);
    Put32(data + 14, 40);
    Put32(data + 18, static_cast<std::uint32_t>(width));
    Put32(data + 22, static_cast<std::uint32_t>(height));
    Put16(data + 26, 1);
    Put16(data + 28, 24);
    Put32(data + 34, static_cast<std::uint32_t>(end - kHeaders));
    for (std::size_t i = kHeaders; i < end; ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + i / stride);
    return file;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

LargestPictureFile::LargestPictureFile() {
    std::string folder =
        (std::filesystem::temp_directory_path() / "vistamat-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("no temporary folder");
    folder_ = folder;
    WriteFile(Path(), LargeBitmapFile(kLargestPictureFile));
}

LargestPictureFile::~LargestPictureFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
