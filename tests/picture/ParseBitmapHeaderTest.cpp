/*
 * Checks ParseBitmapHeader against byte images that MakeBmp builds and HeldPicture wraps into a
 * PictureBuffer. Accepted headers of each header size and bit depth must give the computed
 * bitsOffset and the header's width and height. Compressed, malformed, truncated and extreme
 * images must be rejected. Most rejected images come from MakeBmp with one bad field, or from a
 * valid 4 x 4 file that is cut short or has one 32-bit field overwritten. Each case runs under
 * SCOPED_TRACE, so a failure names its case.
 */
#include "BitmapLayout.h"
#include "BmpWriter.h"
#include "HeldPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One header the parser must accept; bitsOffset is where the pixel rows must be found, computed
// from the header and colour table sizes.
struct AcceptedCase {
    std::string name;
    BmpFile bmp;
    std::int32_t bitsOffset;
};

// The expected offset is 14 file-header bytes plus the header size plus the colour table, which
// has 4-byte entries (3-byte after a 12-byte core header). With colours used 0, a table of
// 2^bitCount entries is assumed: 8-bit info gives 14 + 40 + 256 x 4 = 1078, 8-bit core 14 + 12 +
// 256 x 3 = 794, 1-bit 54 + 2 x 4 = 62. A non-zero count is taken as it stands, even beyond 256
// (300 x 4 = 1200) or at 24 bits (2 x 4 = 8). The stored offset field (0, 999999) never changes
// the result.
TEST(ParseBitmapHeader, ComputesTheBitsOffsetWhateverTheFileHeaderSays) {
    const AcceptedCase cases[] = {
        {"24-bit info header", {.width = 3, .height = 2}, 54},
        {"8-bit, colours used 0", {.width = 3, .height = 2, .bitCount = 8}, 1078},
        {"8-bit, colours used 20",
         {.width = 3, .height = 2, .bitCount = 8, .coloursUsed = 20},
         134},
        {"4-bit core header", {.headerSize = 12, .width = 3, .height = 2, .bitCount = 4}, 74},
        {"1-bit info header", {.width = 9, .height = 2, .bitCount = 1}, 62},
        {"16-bit", {.width = 3, .height = 2, .bitCount = 16}, 54},
        {"32-bit", {.width = 3, .height = 2, .bitCount = 32}, 54},
        {"24-bit with an optional table of 2", {.width = 3, .height = 2, .coloursUsed = 2}, 62},
        {"8-bit, colours used beyond 256",
         {.width = 3, .height = 2, .bitCount = 8, .coloursUsed = 300},
         54 + 1200},
        {"24-bit core header", {.headerSize = 12, .width = 3, .height = 2}, 26},
        {"8-bit core header", {.headerSize = 12, .width = 3, .height = 2, .bitCount = 8}, 794},
        {"header 52", {.headerSize = 52, .width = 3, .height = 2, .bitCount = 8}, 66 + 1024},
        {"header 56", {.headerSize = 56, .width = 3, .height = 2, .bitCount = 4}, 70 + 64},
        {"header 108", {.headerSize = 108, .width = 3, .height = 2}, 122},
        {"header 124", {.headerSize = 124, .width = 3, .height = 2, .bitCount = 1}, 138 + 8},
        {"bits offset field 0", {.width = 3, .height = 2, .bitsOffsetField = 0}, 54},
        {"bits offset field past the end",
         {.width = 3, .height = 2, .bitCount = 8, .bitsOffsetField = 999999},
         1078},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBuffer picture = HeldPicture(MakeBmp(c.bmp));
        EXPECT_TRUE(ParseBitmapHeader(picture));
        EXPECT_EQ(picture.bitsOffset, c.bitsOffset);
        EXPECT_EQ(picture.bitmapWidth, c.bmp.width);
        EXPECT_EQ(picture.bitmapHeight, c.bmp.height);
    }
}

// A negative height marks top-down rows; the parser must pass it through as -3, not as its
// absolute value.
TEST(ParseBitmapHeader, KeepsTheSignOfATopDownHeight) {
    PictureBuffer picture = HeldPicture(MakeBmp({.width = 2, .height = -3}));
    EXPECT_TRUE(ParseBitmapHeader(picture));
    EXPECT_EQ(picture.bitmapHeight, -3);
}

// Takes the image by value, so the shared valid file stays whole for the next case.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> image, std::size_t size) {
    image.resize(size);
    return image;
}

// The image with a 32-bit little-endian field overwritten.
std::vector<std::uint8_t> With32(std::vector<std::uint8_t> image, std::size_t at,
                                 std::uint32_t value) {
    // Writes the value little-endian, with byte i holding bits 8i to 8i+7. Offsets 18, 22 and 46
    // are the info header's width, height and colours-used fields.
    for (int i = 0; i < 4; ++i)
        image[at + i] = static_cast<std::uint8_t>(value >> 8 * i);
    return image;
}

struct RejectedCase {
    std::string name;
    std::vector<std::uint8_t> image;
};

// Besides the compressed and bad-size cases, this covers truncations just short of what the header
// needs: 53 bytes ends inside the 40-byte info header, 25 inside the 12-byte core one, and 54
// leaves no rows at all. The largest widths, heights and colour counts must also fail instead of
// being accepted.
TEST(ParseBitmapHeader, RejectsWhatIsNotAnUncompressedPictureInsideTheFile) {
    const BmpFile small{.width = 4, .height = 4};
    const std::vector<std::uint8_t> good = MakeBmp(small);
    const RejectedCase cases[] = {
        {"RLE 8", MakeBmp({.width = 4, .height = 4, .bitCount = 8, .compression = 1})},
        {"RLE 4", MakeBmp({.width = 4, .height = 4, .bitCount = 4, .compression = 2})},
        {"bit fields", MakeBmp({.width = 4, .height = 4, .bitCount = 16, .compression = 3})},
        {"JPEG inside", MakeBmp({.width = 4, .height = 4, .compression = 4})},
        {"magic BA", With32(good, 0, 0x4142)},
        {"header size 0", MakeBmp({.headerSize = 0, .width = 4, .height = 4})},
        {"header size 13", MakeBmp({.headerSize = 13, .width = 4, .height = 4})},
        {"header size 41", MakeBmp({.headerSize = 41, .width = 4, .height = 4})},
        {"header size 64", MakeBmp({.headerSize = 64, .width = 4, .height = 4})},
        {"zero width", MakeBmp({.width = 0, .height = 4})},
        {"zero height", MakeBmp({.width = 4, .height = 0})},
        {"core zero height", MakeBmp({.headerSize = 12, .width = 4, .height = 0})},
        {"negative width", With32(good, 18, 0xfffffffc)},
        {"2 bits", MakeBmp({.width = 4, .height = 4, .bitCount = 2})},
        {"15 bits", MakeBmp({.width = 4, .height = 4, .bitCount = 15})},
        {"0 bits", MakeBmp({.width = 4, .height = 4, .bitCount = 0})},
        {"48 bits", MakeBmp({.width = 4, .height = 4, .bitCount = 48})},
        {"last row one byte short", Truncated(good, good.size() - 1)},
        {"bits offset at the end", Truncated(good, 54)},
        {"inside the info header", Truncated(good, 53)},
        {"inside the core header", Truncated(MakeBmp({.headerSize = 12, .width = 1}), 25)},
        {"header size cut", Truncated(good, 17)},
        {"magic only", Truncated(good, 2)},
        {"one byte", Truncated(good, 1)},
        {"colour table past the end",
         Truncated(MakeBmp({.width = 1, .height = 1, .bitCount = 8}), 54 + 1023)},
        {"colours used 0xffffffff", With32(good, 46, 0xffffffff)},
        {"width 0x7fffffff", With32(good, 18, 0x7fffffff)},
        {"height 0x7fffffff", With32(good, 22, 0x7fffffff)},
        {"height -0x80000000", With32(good, 22, 0x80000000)},
        {"core 65535 x 65535", With32(MakeBmp({.headerSize = 12}), 18, 0xffffffff)},
    };
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBuffer picture = HeldPicture(c.image);
        EXPECT_FALSE(ParseBitmapHeader(picture));
    }
}

// The parser must bound its reads by pictureSize, not by the block HeldPicture allocated. For a 10
// x 10 24-bit file, rows of 30 bytes pad to 32, so the file is 54 + 320 = 374 bytes. Cutting
// pictureSize by 40 drops more than a row, so parsing fails, and restoring it makes the same bytes
// parse again.
TEST(ParseBitmapHeader, ReadsOnlyTheFileImageNotTheRestOfTheBlock) {
    // A block large enough for the rows the header promises, holding a shorter file.
    const std::vector<std::uint8_t> image = MakeBmp({.width = 10, .height = 10});
    PictureBuffer picture = HeldPicture(image);
    picture.pictureSize = static_cast<std::int32_t>(image.size()) - 40;
    EXPECT_FALSE(ParseBitmapHeader(picture));
    picture.pictureSize = static_cast<std::int32_t>(image.size());
    EXPECT_TRUE(ParseBitmapHeader(picture));
}

// A default PictureBuffer has no bytes behind it, and the parser must report that as failure.
TEST(ParseBitmapHeader, WithoutABlockThereIsNoPicture) {
    PictureBuffer picture;
    EXPECT_FALSE(ParseBitmapHeader(picture));
}

} // namespace
