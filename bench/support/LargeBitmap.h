#pragma once

#include "TempDir.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest 24-bit picture (uncompressed, nearly square) whose file takes at most bytes
// bytes, padded behind its pixel rows to exactly that many. Pixels follow a pattern, so
// rows differ from each other.
std::vector<std::uint8_t> LargeBitmapFile(std::size_t bytes);

// The file a picture this size is read from: 6,000,000 bytes, the most the program reads.
constexpr std::size_t kLargestPictureFile = 6'000'000;

// The largest picture file, in a temporary folder of its own that goes with the object.
class LargestPictureFile {
public:
    LargestPictureFile();

    std::string Path() const { return folder_.Utf8("largest.bmp"); }

private:
    TempDir folder_;
};
