/*
 * Builds BMP file images with MakeBmp from BmpFile descriptions, reads their layout with
 * ReadBitmapLayout, and checks that BitmapSampler gives each pixel as opaque 0xAARRGGBB, top row
 * first. Every pixel is checked both through SampleRow over all columns and through Pixel. The
 * cases cover row order, row padding, 32-bit and 16-bit pixels, 8-, 4- and 1-bit palettes with
 * out-of-range indices, and the 12-byte and 124-byte headers. A second test shows that SampleRow
 * takes columns in any order and repeats them as asked.
 */
#include "BitmapSampler.h"
#include "BmpWriter.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

// Expected pixels are opaque: the sampler sets alpha to 0xff whatever the file holds, as the
// 32-bit case shows.
constexpr std::uint32_t kRed = 0xffff0000u, kGreen = 0xff00ff00u, kBlue = 0xff0000ffu;
constexpr std::uint32_t kWhite = 0xffffffffu, kBlack = 0xff000000u;

struct SampleCase {
    std::string name;
    BmpFile bmp;
    // Top row first, whether the file stores its rows bottom-up (positive height) or top-down
    // (negative height).
    std::vector<std::uint32_t> expected; // top row first
};

TEST(BitmapSampler, ReadsEveryDepthUprightFromTheFileImage) {
    // Palette entries are written as 0xRRGGBB without alpha.
    const std::vector<std::uint32_t> palette{0x102030, 0xff0000, 0x00ff00, 0x0000ff};
    // With 300 colours used, index 255 must still reach entry 255 (green), so a count above 256
    // does not upset the lookup.
    std::vector<std::uint32_t> longPalette(300, 0x123456);
    longPalette[255] = 0x00ff00;
    // Worked numbers: width 3 at 3 bytes gives 9-byte rows padded to 12, while width 4 gives 12
    // bytes and no padding. In 32-bit, both 0xab and 0x00 alpha become 0xff. 0x4210 holds 16 in
    // each 5-bit field and reads as 0x84 (132), the field widened to 8 bits. Ten 1-bit pixels span
    // two bytes, and three 4-bit pixels fill both nibbles of the first byte. The core header uses
    // 3-byte palette entries.
    const SampleCase cases[] = {
        {"24-bit bottom-up",
         {.width = 2, .height = 2, .pixels = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
         {kRed, kGreen, kBlue, kWhite}},
        {"24-bit top-down",
         {.width = 2, .height = -2, .pixels = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff}},
         {kRed, kGreen, kBlue, kWhite}},
        {"24-bit odd width, padded rows",
         {.width = 3, .height = 2, .pixels = {1, 2, 3, 4, 5, 6}},
         {0xff000001u, 0xff000002u, 0xff000003u, 0xff000004u, 0xff000005u, 0xff000006u}},
        {"24-bit rows without padding, the top one last in the file",
         {.width = 4, .height = 2, .pixels = {1, 2, 3, 0xabcdef, 5, 6, 7, 8}},
         {0xff000001u, 0xff000002u, 0xff000003u, 0xffabcdefu, 0xff000005u, 0xff000006u, 0xff000007u,
          0xff000008u}},
        {"24-bit top-down rows without padding",
         {.width = 4, .height = -2, .pixels = {1, 2, 3, 4, 5, 6, 7, 0xabcdef}},
         {0xff000001u, 0xff000002u, 0xff000003u, 0xff000004u, 0xff000005u, 0xff000006u, 0xff000007u,
          0xffabcdefu}},
        {"32-bit",
         {.width = 2, .height = 1, .bitCount = 32, .pixels = {0xab123456, 0x00fedcba}},
         {0xff123456u, 0xfffedcbau}},
        {"16-bit 5-5-5",
         {.width = 5,
          .height = 1,
          .bitCount = 16,
          .pixels = {0x7c00, 0x03e0, 0x001f, 0xffff, 0x4210}},
         {kRed, kGreen, kBlue, kWhite, 0xff848484u}},
        {"8-bit, index beyond colours used is black",
         {.width = 4,
          .height = 1,
          .bitCount = 8,
          .coloursUsed = 3,
          .palette = palette,
          .pixels = {0, 1, 2, 3}},
         {0xff102030u, kRed, kGreen, kBlack}},
        {"8-bit, colours used beyond 256",
         {.width = 2,
          .height = 1,
          .bitCount = 8,
          .coloursUsed = 300,
          .palette = longPalette,
          .pixels = {3, 255}},
         {0xff123456u, kGreen}},
        {"4-bit, both nibbles",
         {.width = 3, .height = 1, .bitCount = 4, .palette = palette, .pixels = {3, 1, 2}},
         {kBlue, kRed, kGreen}},
        {"4-bit, index beyond colours used is black",
         {.width = 2,
          .height = 1,
          .bitCount = 4,
          .coloursUsed = 2,
          .palette = palette,
          .pixels = {1, 15}},
         {kRed, kBlack}},
        {"1-bit across a byte",
         {.width = 10,
          .height = 1,
          .bitCount = 1,
          .palette = {0x000000, 0xffffff},
          .pixels = {1, 0, 0, 1, 0, 0, 0, 1, 1, 0}},
         {kWhite, kBlack, kBlack, kWhite, kBlack, kBlack, kBlack, kWhite, kWhite, kBlack}},
        {"8-bit core header, 3-byte table",
         {.headerSize = 12,
          .width = 2,
          .height = 2,
          .bitCount = 8,
          .palette = palette,
          .pixels = {1, 2, 3, 0}},
         {kRed, kGreen, kBlue, 0xff102030u}},
        {"24-bit core header",
         {.headerSize = 12, .width = 1, .height = 2, .pixels = {0xff0000, 0x0000ff}},
         {kRed, kBlue}},
        {"header 124, top-down 1-bit",
         {.headerSize = 124,
          .width = 2,
          .height = -2,
          .bitCount = 1,
          .palette = {0xff0000, 0x0000ff},
          .pixels = {0, 1, 1, 0}},
         {kRed, kBlue, kBlue, kRed}},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> image = MakeBmp(c.bmp);
        const auto layout = ReadBitmapLayout(image);
        ASSERT_TRUE(layout.has_value());
        const BitmapSampler sampler(image, *layout);
        ASSERT_EQ(sampler.Width(), c.bmp.width);
        // Width times height equal to the expected count also shows that a top-down height comes
        // out positive: height -2 with width 2 must give 4 pixels.
        ASSERT_EQ(static_cast<std::size_t>(sampler.Width()) * sampler.Height(), c.expected.size());

        // Columns 0 to width - 1 make SampleRow return the whole row in order.
        std::vector<std::int32_t> columns(static_cast<std::size_t>(sampler.Width()));
        std::iota(columns.begin(), columns.end(), 0);
        std::vector<std::uint32_t> row(columns.size());
        for (std::int32_t y = 0; y < sampler.Height(); ++y) {
            sampler.SampleRow(y, columns, row.data());
            for (std::int32_t x = 0; x < sampler.Width(); ++x) {
                const std::uint32_t expected = c.expected[y * columns.size() + x];
                EXPECT_EQ(row[x], expected) << "x " << x << " y " << y;
                // Pixel and SampleRow must agree at every position.
                EXPECT_EQ(sampler.Pixel(x, y), expected) << "x " << x << " y " << y;
            }
        }
    }
}

TEST(BitmapSampler, SamplesColumnsInAnyOrderAndRepeated) {
    const std::vector<std::uint8_t> image =
        MakeBmp({.width = 3, .height = 1, .pixels = {0xff0000, 0x00ff00, 0x0000ff}});
    const BitmapSampler sampler(image, *ReadBitmapLayout(image));
    // Columns need not be sorted or distinct: each output slot takes the pixel at the column given
    // in the same slot.
    const std::vector<std::int32_t> columns{2, 2, 0, 1, 0};
    std::vector<std::uint32_t> row(columns.size());
    sampler.SampleRow(0, columns, row.data());
    EXPECT_EQ(row, (std::vector<std::uint32_t>{kBlue, kBlue, kRed, kGreen, kRed}));
}

} // namespace
